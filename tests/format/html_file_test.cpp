// The page of "Write HTM" on disk: written whole beside the old one, so that a run ended
// halfway or failing leaves the old page as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "format/html_output.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

TEST(HtmlFile, AProgramKilledWhileWritingThePageLeavesTheOldPage) {
    TempAppDir app;
    app.write("page.htm", "the old page");
    const std::string page = (app.path / "page.htm").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::unique_ptr<HtmlOutput> out = makeFileHtmlOutput();
        std::string error;
        if (!out->open(page, error)) ::_exit(1);
        // More than the output gathers before it writes.
        for (int i = 0; i < 40; ++i) out->write(std::string(64 * 1024, 'x'));
        ::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(app.read("page.htm"), "the old page");
}

TEST(HtmlFile, TheNewPageTakesTheOldOnesPlaceAtTheClose) {
    TempAppDir app;
    app.write("page.htm", "the old page");
    const std::string page = (app.path / "page.htm").string();
    const std::unique_ptr<HtmlOutput> out = makeFileHtmlOutput();
    std::string error;
    ASSERT_TRUE(out->open(page, error)) << error;
    out->write("<HTML>");
    EXPECT_EQ(app.read("page.htm"), "the old page");
    ASSERT_TRUE(out->close(error)) << error;
    EXPECT_EQ(app.read("page.htm"), "<HTML>");
}

}  // namespace
}  // namespace tavilkora::testing
