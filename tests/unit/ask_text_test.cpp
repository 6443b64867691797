// The input box helper: answers, empty answers and Cancel.
#include <gtest/gtest.h>

#include "common/ask_text.h"
#include "tests/support/world.h"

namespace tolvex::testing {
namespace {

class AskTextTest : public ::testing::Test {
protected:
    std::wstring Ask() {
        // The five arguments after the services all differ, so a swapped pair would show in the
        // recorded request.
        return AskText(world.services, L"名前を入力", L"入力", L"既定", L"C:\\Tools\\Tolvex.hlp",
                       42);
    }

    World world;
};

TEST_F(AskTextTest, PassesEverythingToTheInputBox) {
    world.toolkit.inputAnswers.emplace_back(L"答え");

    EXPECT_EQ(Ask(), L"答え");

    ASSERT_EQ(world.toolkit.inputRequests.size(), 1u);
    const InputBoxRequest& request = world.toolkit.inputRequests[0];
    EXPECT_EQ(request.prompt, L"名前を入力");
    EXPECT_EQ(request.title, L"入力");
    EXPECT_EQ(request.defaultAnswer, L"既定");
    EXPECT_EQ(request.helpFile, L"C:\\Tools\\Tolvex.hlp");
    EXPECT_EQ(request.helpTopic, 42);
}

TEST_F(AskTextTest, TellsCancelFromAnEmptyAnswer) {
    world.toolkit.inputAnswers.emplace_back(L"");
    // An empty optional stands for Cancel, an empty string for an empty answer; the two calls of
    // Ask take them in this order.
    world.toolkit.inputAnswers.emplace_back(std::nullopt);

    EXPECT_EQ(Ask(), L"");
    const std::wstring cancelled = Ask();
    EXPECT_EQ(cancelled.size(), 1u);
    // Built by count, because a string made from the literal L"\0" would end at its first NUL and
    // come out empty.
    EXPECT_EQ(cancelled, std::wstring(1, L'\0'));
    EXPECT_EQ(cancelled, kAskTextCancelled);
}

}  // namespace
}  // namespace tolvex::testing
