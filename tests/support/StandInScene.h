// Small scenes for in-process tests (those that link the host stand-in):
// loading a list of nodes and finding a node by name.
#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <string>

namespace k7r_test {

// Loads {"format": 1, "newScene": false, "nodes": [<nodes>], <rest>}.
inline ::testing::AssertionResult loadNodes(const std::string& nodes, const std::string& rest = "")
{
    const std::string json = R"({"format": 1, "newScene": false, "nodes": [)" + nodes + "]" +
                             (rest.empty() ? "" : ", " + rest) + "}";
    std::string error;
    if (k7r_standin::loadSceneText(json, "test.json", error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error;
}

// The node called `name`; a null object and a test failure when there is none.
inline MObject nodeNamed(const std::string& name)
{
    for (MItDependencyNodes it; !it.isDone(); it.next()) {
        if (MFnDependencyNode(it.item()).name() == name.c_str())
            return it.item();
    }
    ADD_FAILURE() << "no node " << name;
    return MObject();
}

} // namespace k7r_test
