// The program's own headers before <windows.h>, and the one place where a root key turns
// into the handle that Windows expects.
#include "app/headless/headless_form.h"
#include "common/app_text.h"
#include "common/ask_text.h"
#include "common/file_attr.h"
#include "common/form_font.h"
#include "common/text_file.h"
#include "common/text_helpers.h"
#include "common/text_replace.h"
#include "dialog/fmain.h"
#include "dialog/fmain_layout.h"
#include "dialog/form.h"
#include "dialog/hint_text.h"
#include "platform/ansi_codec.h"
#include "platform/application.h"
#include "platform/check_list.h"
#include "platform/control_type_name.h"
#include "platform/file_system.h"
#include "platform/form_controls.h"
#include "platform/list_box.h"
#include "platform/nul_text.h"
#include "platform/number_parser.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/system_info.h"
#include "platform/toolkit.h"
#include "platform/types.h"
#include "platform/win32/win32_constants.h"
#include "registration/target_flags.h"
#include "registry/key_ops.h"
#include "registry/key_path.h"
#include "registry/operation_key.h"
#include "registry/registry_limits.h"
#include "registry/value_data.h"
#include "registry/value_format.h"
#include "registry/value_list.h"
#include "registry/value_query.h"
#include "registry/value_read.h"
#include "registry/value_write.h"
#include "settings/add_backslash.h"
#include "settings/ansi_paths.h"
#include "settings/file_checks.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace tolvex {
namespace {

// Compares the handle made from each root key with the one that <windows.h> defines, after all the
// program's headers have been read without it. That order shows that these headers do not lean on
// Windows types, and that their names survive its macros arriving later. The pairs are written out
// by hand, so a new root key is covered only once it is added to the table.
TEST(WindowsHeaderLastTest, EveryRootKeyBecomesTheWin32Handle) {
    const std::pair<RootKey, HKEY> roots[] = {
        {kHkeyClassesRoot, HKEY_CLASSES_ROOT},     {kHkeyCurrentUser, HKEY_CURRENT_USER},
        {kHkeyLocalMachine, HKEY_LOCAL_MACHINE},   {kHkeyUsers, HKEY_USERS},
        {kHkeyCurrentConfig, HKEY_CURRENT_CONFIG}, {kHkeyDynData, HKEY_DYN_DATA},
    };
    // Pointers are compared here, so all bits count. In a 64-bit process 0x80000001 has to become
    // 0xFFFFFFFF80000001; widening it with zeros would give another handle. The printed root tells
    // which pair failed.
    for (const auto& [root, handle] : roots) EXPECT_EQ(RootKeyHandle(root), handle) << root;
}

}  // namespace
}  // namespace tolvex
