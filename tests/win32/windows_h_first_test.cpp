// <windows.h> before the program's own headers: both sets of names stay usable side by
// side, and the program's constants hold the values of the Win32 ones.
#include <windows.h>

#include <gtest/gtest.h>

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

namespace tolvex {
namespace {

// Much of the check is done once this compiles, since the macros of <windows.h> would rewrite
// equal names in any header that comes after it. The assertions then compare constants during the
// build. Root keys are compared in a running test instead, because the Win32 ones are integers
// cast to pointers, which a constant expression does not allow.
static_assert(kShiftJisCharset == SHIFTJIS_CHARSET);
// The values are 0x10 and 0x40, so renumbering the enumeration stops the build here.
static_assert(static_cast<int>(MessageIcon::Error) == MB_ICONERROR &&
              static_cast<int>(MessageIcon::Information) == MB_ICONINFORMATION);

TEST(WindowsHeaderFirstTest, RootKeyNamesAndWin32HandlesMeet) {
    EXPECT_EQ(RootName(kHkeyClassesRoot), L"HKEY_CLASSES_ROOT");
    EXPECT_EQ(RootFromName(L"HKEY_CURRENT_USER"), kHkeyCurrentUser);
    // In a 64-bit process the Win32 handle is sign-extended to 0xFFFFFFFF80000002. The mask keeps
    // the low half, 0x80000002, which is the form that the program's own constant has.
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(HKEY_LOCAL_MACHINE) & 0xFFFFFFFFu, kHkeyLocalMachine);
}

}  // namespace
}  // namespace tolvex
