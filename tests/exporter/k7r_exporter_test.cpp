// The command run in-process, for what the host program cannot switch on.
#include "exporter/command/K7RExporter.h"

#include "support/HostMessages.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <k7r_standin/StandIn.h>
#include <k7r_standin/Win32StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Without the current directory the path stays relative and the document
// is opened relative to the process's working directory.
TEST(K7RExporterTest, FailedDirectoryQueryExportsToTheRelativePath)
{
    k7r_test::TempDir dir;
    std::filesystem::create_directory(dir.file("out"));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    k7r_standin::newScene();
    k7r_standin::clearMessages();
    k7r_standin::setGetcwdFails(true);

    K7RExporter command;
    const MStatus status = command.doIt(k7r_standin::makeArgList({"-f", "out$x.xml"}));

    k7r_standin::setGetcwdFails(false);
    std::filesystem::current_path(previous);
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_EQ(k7r_test::messageTexts(),
              (std::vector<std::string>{"Export scene to: out/x.xml", "done."}));
    EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir.file("out/x.xml")));
}

} // namespace
