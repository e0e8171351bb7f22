// The built module as the host loads it: the entry points and the API version
// text are found by name.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

class ModuleExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        module = dlopen(K7R_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (module)
            dlclose(module);
    }
    void* module = nullptr;
};

TEST_F(ModuleExports, EntryPointsAreFoundByName)
{
    EXPECT_NE(dlsym(module, "initializePlugin"), nullptr);
    EXPECT_NE(dlsym(module, "uninitializePlugin"), nullptr);
}

// The host compares this text with its own version before it initialises
// the plug-in: the configured year followed by "00".
TEST_F(ModuleExports, ApiVersionNamesTheConfiguredHostVersion)
{
    const auto* version = static_cast<const char*>(dlsym(module, "MApiVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version), std::string(K7R_MAYA_API_YEAR) + "00");
}

} // namespace
