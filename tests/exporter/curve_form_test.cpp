// The control vertices a curve keeps and how its form is written.
#include "exporter/shapes/CurveForm.h"

#include <gtest/gtest.h>

#include <string>

using namespace k7r;

namespace {

TEST(CurveForm, KeptControlVerticesPerForm)
{
    const struct {
        int form;
        int degree;
        unsigned cvs;
        const char* text;
        bool closed;
        unsigned kept;
    } cases[] = {
        {0, 3, 4, "open", false, 4},
        {1, 3, 7, "closed", true, 6},
        {2, 3, 7, "closed", true, 4},    // periodic: described as closed
        {3, 3, 7, "open", false, 7},     // an unknown form is taken as open
        {-1, 3, 7, "open", false, 7},
        {2, 3, 2, "closed", true, 0},    // fewer than the form drops: none
        {1, 3, 0, "closed", true, 0},
        {2, -2, 5, "closed", true, 5},   // never more than there are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.form) + " " + std::to_string(c.degree) + " " +
                     std::to_string(c.cvs));
        const CurveForm form = curveForm(c.form, c.degree, c.cvs);
        EXPECT_STREQ(form.text, c.text);
        EXPECT_EQ(form.closed, c.closed);
        EXPECT_EQ(form.keptControlVertices, c.kept);
    }
}

} // namespace
