// The entry points go into the plug-in module only; compiling them into this
// test lets it call them with the host stand-in's command table directly.
#include "../../exporter/command/PluginMain.cpp"

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace k7r;

namespace {

std::vector<std::string> errorTexts()
{
    std::vector<std::string> texts;
    for (const auto& message : k7r_standin::messages())
        if (message.kind == k7r_standin::MessageKind::Error)
            texts.push_back(message.text);
    return texts;
}

class PluginMainTest : public ::testing::Test {
protected:
    void SetUp() override { k7r_standin::clearMessages(); }
    void TearDown() override
    {
        // Leave the command table as it was found.
        if (k7r_standin::findCommand("K7RExporter"))
            uninitializePlugin(plugin_);
        k7r_standin::clearMessages();
    }
    MObject plugin_ = k7r_standin::pluginObject("K7RExporter.so");
};

TEST_F(PluginMainTest, RegistersTheCommandUntilUninitialized)
{
    ASSERT_EQ(initializePlugin(plugin_), MS::kSuccess);
    const k7r_standin::CommandCreator creator = k7r_standin::findCommand("K7RExporter");
    ASSERT_NE(creator, nullptr);
    MPxCommand* command = static_cast<MPxCommand*>(creator());
    EXPECT_NE(dynamic_cast<K7RExporter*>(command), nullptr);
    delete command;

    EXPECT_EQ(uninitializePlugin(plugin_), MS::kSuccess);
    EXPECT_EQ(k7r_standin::findCommand("K7RExporter"), nullptr);
    EXPECT_TRUE(k7r_standin::messages().empty());
}

// A second registration and a second deregistration fail; each failure is
// reported through the status's own error text, named after the call.
TEST_F(PluginMainTest, RegistrationFailuresAreReported)
{
    ASSERT_EQ(initializePlugin(plugin_), MS::kSuccess);
    EXPECT_NE(initializePlugin(plugin_), MS::kSuccess);
    ASSERT_EQ(errorTexts().size(), 1u);
    EXPECT_EQ(errorTexts()[0].rfind("registerCommand: ", 0), 0u) << errorTexts()[0];

    ASSERT_EQ(uninitializePlugin(plugin_), MS::kSuccess);
    EXPECT_NE(uninitializePlugin(plugin_), MS::kSuccess);
    ASSERT_EQ(errorTexts().size(), 2u);
    EXPECT_EQ(errorTexts()[1].rfind("deregisterCommand: ", 0), 0u) << errorTexts()[1];
}

} // namespace
