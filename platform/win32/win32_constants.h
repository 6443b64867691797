// Where the platform's own constants meet the Win32 ones: the values agree, and a root key
// becomes the HKEY that Windows expects.
#pragma once

#include "platform/system_info.h"
#include "platform/types.h"

#include <windows.h>

namespace tolvex {

// These checks let the platform's constants go to Windows and back without a translation table; a
// differing value stops the build.
static_assert(kKeyAllAccess == KEY_ALL_ACCESS && kKeyRead == KEY_READ);
// DELETE is a standard access right, not a registry one, hence its name without the KEY_ prefix.
static_assert(kKeyQueryValue == KEY_QUERY_VALUE && kKeySetValue == KEY_SET_VALUE &&
              kKeyCreateSubKey == KEY_CREATE_SUB_KEY &&
              kKeyEnumerateSubKeys == KEY_ENUMERATE_SUB_KEYS && kKeyDelete == DELETE);
static_assert(kRegOptionNonVolatile == REG_OPTION_NON_VOLATILE &&
              kRegOptionVolatile == REG_OPTION_VOLATILE);
static_assert(kRegCreatedNewKey == REG_CREATED_NEW_KEY &&
              kRegOpenedExistingKey == REG_OPENED_EXISTING_KEY);
// Value types are stored with the data in the registry, so a wrong number here would mislabel
// values that other programs read.
static_assert(kRegNone == REG_NONE && kRegSz == REG_SZ && kRegExpandSz == REG_EXPAND_SZ &&
              kRegBinary == REG_BINARY && kRegDword == REG_DWORD && kRegMultiSz == REG_MULTI_SZ &&
              kRegResourceList == REG_RESOURCE_LIST);
// Attributes are bit flags that ReadAttributes and WriteAttributes of the file system pass through
// unchanged.
static_assert(kFileAttributeReadOnly == FILE_ATTRIBUTE_READONLY &&
              kFileAttributeHidden == FILE_ATTRIBUTE_HIDDEN &&
              kFileAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY &&
              kFileAttributeArchive == FILE_ATTRIBUTE_ARCHIVE &&
              kFileAttributeNormal == FILE_ATTRIBUTE_NORMAL);
static_assert(kVerPlatformWin32Windows == VER_PLATFORM_WIN32_WINDOWS &&
              kVerPlatformWin32Nt == VER_PLATFORM_WIN32_NT);
// LastError in the file system casts GetLastError's code straight to ErrorCode, so comparisons
// with these names rely on equal values.
static_assert(kErrorSuccess == ERROR_SUCCESS && kErrorFileNotFound == ERROR_FILE_NOT_FOUND &&
              kErrorPathNotFound == ERROR_PATH_NOT_FOUND &&
              kErrorAccessDenied == ERROR_ACCESS_DENIED &&
              kErrorInvalidHandle == ERROR_INVALID_HANDLE &&
              kErrorInvalidParameter == ERROR_INVALID_PARAMETER &&
              kErrorMoreData == ERROR_MORE_DATA && kErrorNoMoreItems == ERROR_NO_MORE_ITEMS &&
              kErrorKeyDeleted == ERROR_KEY_DELETED);

// A root key handle is a 32-bit value that Windows sign-extends to a pointer.
inline HKEY RootKeyHandle(RootKey root) {
    // The step through LONG makes the widening signed: in a 64-bit build 0x80000002 becomes
    // 0xFFFFFFFF80000002, the value of HKEY_LOCAL_MACHINE. Zero-extended, it would not be
    // recognised as a root key.
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

}  // namespace tolvex
