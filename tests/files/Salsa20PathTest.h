// Runs a test once for each Salsa20 path that this build has and this
// processor runs (portable, SSE2, AVX2), then gives the product its own
// choice back. A test file instantiates it with
//   INSTANTIATE_TEST_SUITE_P(Paths, Salsa20EachPath, ::testing::ValuesIn(runnableSalsa20Paths()),
//                            salsa20PathTestName);
#pragma once

#include "files/Salsa20Path.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace k7r {

inline std::vector<Salsa20Path> runnableSalsa20Paths()
{
    std::vector<Salsa20Path> paths;
    for (Salsa20Path path : salsa20Paths)
        if (salsa20PathRuns(path))
            paths.push_back(path);
    return paths;
}

// GoogleTest prints a path by its name.
inline void PrintTo(Salsa20Path path, std::ostream* out)
{
    *out << salsa20PathName(path);
}

inline std::string salsa20PathTestName(const ::testing::TestParamInfo<Salsa20Path>& info)
{
    return salsa20PathName(info.param);
}

class Salsa20EachPath : public ::testing::TestWithParam<Salsa20Path> {
protected:
    void SetUp() override
    {
        productChoice = activeSalsa20Path();
        ASSERT_TRUE(useSalsa20Path(GetParam()));
    }
    void TearDown() override { useSalsa20Path(productChoice); }

private:
    Salsa20Path productChoice = Salsa20Path::Portable;
};

} // namespace k7r
