// The plug-in frame of the host stand-in: statuses, the message log, the
// command table and the fault switches.
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MPxCommand.h>
#include <maya/MStatus.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using k7r_standin::Message;
using k7r_standin::MessageKind;

// Fixture shared by every test in this file. SetUp empties the message log and the fault switches,
// so a test can assert exact log sizes such as 1 and 4. TearDown undoes the process-wide state a
// test may leave behind.
class PluginFrame : public ::testing::Test {
protected:
    void SetUp() override {
        k7r_standin::clearMessages();
        k7r_standin::clearFaults();
    }
    void TearDown() override {
        // Deregisters every name still in the command table. The table is process-wide, so without
        // this a name registered by one test would make the same registration fail in a later
        // test.
        for (const std::string& name : k7r_standin::registeredCommands()) {
            MFnPlugin(MObject()).deregisterCommand(name.c_str());
        }
        k7r_standin::clearFaults();
        // Drops the listener because a test's listener lambda captures a local vector by
        // reference, and that vector is gone once the test returns.
        k7r_standin::setMessageListener(nullptr);
    }
};

// Counts its live instances in the constructor and destructor, so a test can check that deleting
// through an MPxCommand pointer reaches this destructor. doIt succeeds only when it gets exactly
// one argument.
class CountingCommand : public MPxCommand {
public:
    static int alive;
    CountingCommand() { ++alive; }
    ~CountingCommand() override { --alive; }
    static void* creator() { return new CountingCommand; }
    MStatus doIt(const MArgList& args) override {
        return args.length() == 1 ? MS::kSuccess : MS::kFailure;
    }
};
// Shared by all tests and expected back at 0 once each instance made through creator is deleted.
int CountingCommand::alive = 0;

// MStatus equality looks only at the code: a description does not change it, and clear() returns
// the status to success.
TEST_F(PluginFrame, StatusDefaultsToSuccessAndComparesByCode) {
    MStatus status;
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_TRUE(MS::kSuccess == status);
    EXPECT_TRUE(static_cast<bool>(status));
    EXPECT_FALSE(status.error());
    status = MS::kFailure;
    EXPECT_TRUE(status != MS::kSuccess);
    EXPECT_TRUE(MS::kSuccess != status);
    EXPECT_TRUE(status.error());
    EXPECT_FALSE(status);
    // kFailure with the description "why" still equals a bare kFailure.
    EXPECT_EQ(MStatus(MS::kFailure, "why"), MStatus(MS::kFailure));
    EXPECT_NE(MStatus(MS::kNotFound), MStatus(MS::kFailure));
    status.clear();
    EXPECT_EQ(status, MS::kSuccess);
}

// Each display call and each perror appends one entry to the log and also hands its text to the
// listener, both in call order.
TEST_F(PluginFrame, MessagesAreLoggedInOrderWithTheirKinds) {
    std::vector<std::string> heard;
    k7r_standin::setMessageListener([&heard](const Message& m) { heard.push_back(m.text); });
    MGlobal::displayInfo("CWD: /work\n");
    MGlobal::displayWarning("careful");
    // perror logs an Error as "<prefix>: <description>". With no description given, the text comes
    // from the code, which gives "Failure" here.
    MStatus(MS::kFailure).perror("registerCommand");
    MGlobal::displayError("bad");
    const std::vector<Message>& log = k7r_standin::messages();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, MessageKind::Info);
    // The text is kept verbatim, including the trailing newline.
    EXPECT_EQ(log[0].text, "CWD: /work\n");
    EXPECT_EQ(log[1].kind, MessageKind::Warning);
    EXPECT_EQ(log[2].kind, MessageKind::Error);
    EXPECT_EQ(log[2].text, "registerCommand: Failure");
    EXPECT_EQ(log[3].text, "bad");
    EXPECT_EQ(heard, (std::vector<std::string>{"CWD: /work\n", "careful",
                                               "registerCommand: Failure", "bad"}));
    k7r_standin::clearMessages();
    EXPECT_TRUE(k7r_standin::messages().empty());
}

// A description passed to the constructor replaces the code's default text in perror. errorString
// gives that default text when there is no description.
TEST_F(PluginFrame, PerrorUsesTheStatusDescription) {
    MStatus(MS::kNotFound, "no such thing").perror(MString("deregisterCommand"));
    ASSERT_EQ(k7r_standin::messages().size(), 1u);
    EXPECT_EQ(k7r_standin::messages()[0].text, "deregisterCommand: no such thing");
    EXPECT_EQ(MStatus(MS::kInvalidParameter).errorString(), "Invalid parameter");
}

// Lookup uses the exact, case-sensitive name. A name can be registered only once, even across
// plug-in objects, and deregistered only once.
TEST_F(PluginFrame, CommandsRegisterOnceAndDeregisterOnce) {
    MFnPlugin plugin(MObject(), "https://k7r.example.org", "5.5.0 Beta", "Any");
    EXPECT_EQ(plugin.vendor(), "https://k7r.example.org");
    EXPECT_EQ(plugin.registerCommand("K7RExporter", CountingCommand::creator), MS::kSuccess);
    // findCommand returns the creator function pointer that was registered.
    EXPECT_EQ(k7r_standin::findCommand("K7RExporter"), &CountingCommand::creator);
    EXPECT_EQ(k7r_standin::findCommand("k7rexporter"), nullptr);
    EXPECT_EQ(k7r_standin::registeredCommands(), std::vector<std::string>{"K7RExporter"});

    // The table is process-wide: a second plug-in object sees the name.
    MFnPlugin other(MObject(), "Unknown", "Unknown", "Any");
    EXPECT_NE(other.registerCommand("K7RExporter", CountingCommand::creator), MS::kSuccess);
    EXPECT_EQ(other.deregisterCommand("K7RExporter"), MS::kSuccess);
    EXPECT_NE(other.deregisterCommand("K7RExporter"), MS::kSuccess);
    // Deregistering a name that was never registered fails instead of being ignored.
    EXPECT_NE(plugin.deregisterCommand("neverRegistered"), MS::kSuccess);
    EXPECT_EQ(k7r_standin::findCommand("K7RExporter"), nullptr);
}

// An empty name or a null creator is refused, and neither leaves an entry in the table.
TEST_F(PluginFrame, RegistrationNeedsANameAndACreator) {
    MFnPlugin plugin{MObject()};
    EXPECT_NE(plugin.registerCommand("", CountingCommand::creator), MS::kSuccess);
    EXPECT_NE(plugin.registerCommand("x", nullptr), MS::kSuccess);
    EXPECT_TRUE(k7r_standin::registeredCommands().empty());
}

// The creator returns void*, so the test casts it to MPxCommand* before use. The base class
// defaults are not undoable, no syntax, and an undoIt that fails.
TEST_F(PluginFrame, CommandsRunThroughTheirCreatorAndVirtualDestructor) {
    MFnPlugin(MObject()).registerCommand("count", CountingCommand::creator);
    MPxCommand* command = static_cast<MPxCommand*>(k7r_standin::findCommand("count")());
    EXPECT_EQ(CountingCommand::alive, 1);
    // An argument list with one element makes doIt return success.
    EXPECT_EQ(command->doIt(k7r_standin::makeArgList({"x"})), MS::kSuccess);
    EXPECT_FALSE(command->isUndoable());
    EXPECT_FALSE(command->hasSyntax());
    EXPECT_NE(command->undoIt(), MS::kSuccess);
    // Deleting through the base pointer runs the virtual destructor, so alive drops from 1 to 0.
    delete command;
    EXPECT_EQ(CountingCommand::alive, 0);
}

// setFault with only a name turns the switch on, false turns it off, and clearFaults turns off
// every switch. While a switch is on, the named call fails without touching the table.
TEST_F(PluginFrame, FaultSwitchesMakeRegistrationFail) {
    k7r_standin::setFault("MFnPlugin::registerCommand");
    EXPECT_TRUE(k7r_standin::hasFault("MFnPlugin::registerCommand"));
    MFnPlugin plugin{MObject()};
    EXPECT_NE(plugin.registerCommand("count", CountingCommand::creator), MS::kSuccess);
    k7r_standin::setFault("MFnPlugin::registerCommand", false);
    EXPECT_EQ(plugin.registerCommand("count", CountingCommand::creator), MS::kSuccess);
    k7r_standin::setFault("MFnPlugin::deregisterCommand");
    // The fault makes deregistration fail, and "count" stays registered, as the success after
    // clearFaults shows.
    EXPECT_NE(plugin.deregisterCommand("count"), MS::kSuccess);
    k7r_standin::clearFaults();
    EXPECT_FALSE(k7r_standin::hasFault("MFnPlugin::deregisterCommand"));
    EXPECT_EQ(plugin.deregisterCommand("count"), MS::kSuccess);
}

} // namespace
