// A small plug-in module that k7rhost's own tests load: commands that show
// their arguments, fail or throw, so that the program's word splitting,
// message printing and exit status can be checked without the exporter.
#include <maya/MArgList.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#include <stdexcept>
#include <string>

namespace {

// Shows the number of arguments, then each argument in brackets.
class EchoCommand : public MPxCommand {
public:
    static void* creator() { return new EchoCommand; }
    MStatus doIt(const MArgList& args) override {
        MString count;
        count += std::to_string(args.length()).c_str();
        MGlobal::displayInfo(MString("args: ") + count);
        for (unsigned int i = 0; i < args.length(); ++i) {
            MGlobal::displayInfo("[" + args.asString(i) + "]");
        }
        return MS::kSuccess;
    }
};

// Shows each argument's bytes in hexadecimal, to see the host's text as the
// plug-in receives it.
class BytesCommand : public MPxCommand {
public:
    static void* creator() { return new BytesCommand; }
    MStatus doIt(const MArgList& args) override {
        static const char digits[] = "0123456789abcdef";
        for (unsigned int i = 0; i < args.length(); ++i) {
            const MString argument = args.asString(i);
            std::string hex;
            for (unsigned int k = 0; k < argument.length(); ++k) {
                const auto byte = static_cast<unsigned char>(argument.asChar()[k]);
                hex += (k > 0 ? " " : "");
                hex += digits[byte >> 4];
                hex += digits[byte & 15];
            }
            MGlobal::displayInfo(hex.c_str());
        }
        return MS::kSuccess;
    }
};

// Shows one message of each kind and fails.
class FailCommand : public MPxCommand {
public:
    static void* creator() { return new FailCommand; }
    MStatus doIt(const MArgList&) override {
        MGlobal::displayInfo("fail: info");
        MGlobal::displayWarning("fail: warning");
        MGlobal::displayError("fail: error");
        return MS::kFailure;
    }
};

class ThrowCommand : public MPxCommand {
public:
    static void* creator() { return new ThrowCommand; }
    MStatus doIt(const MArgList&) override { throw std::runtime_error("thrown on purpose"); }
};

} // namespace

PLUGIN_EXPORT MStatus initializePlugin(MObject obj) {
    MFnPlugin plugin(obj, "k7rhost tests", "1.0", "Any");
    MStatus status = plugin.registerCommand("k7rEcho", EchoCommand::creator);
    if (status) {
        status = plugin.registerCommand("k7rFail", FailCommand::creator);
    }
    if (status) {
        status = plugin.registerCommand("k7rThrow", ThrowCommand::creator);
    }
    if (status) {
        status = plugin.registerCommand("k7rBytes", BytesCommand::creator);
    }
    if (!status) {
        status.perror("registerCommand");
    }
    return status;
}

PLUGIN_EXPORT MStatus uninitializePlugin(MObject obj) {
    MFnPlugin plugin(obj, "Unknown", "Unknown", "Any");
    MStatus status = plugin.deregisterCommand("k7rEcho");
    plugin.deregisterCommand("k7rFail");
    plugin.deregisterCommand("k7rThrow");
    plugin.deregisterCommand("k7rBytes");
    if (!status) {
        status.perror("deregisterCommand");
    }
    return status;
}
