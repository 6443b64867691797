// The list box contract on the headless list box.
#include "tests/contract/list_box_contract.h"
#include "platform/portable/headless_list_box.h"

namespace tolvex::testing {
namespace {

TEST(HeadlessListBoxContractTest, KeepsItemsInOrder) {
    HeadlessListBox list;
    CheckListBoxContract(list);
}

}  // namespace
}  // namespace tolvex::testing
