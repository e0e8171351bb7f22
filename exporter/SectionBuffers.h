// The in-memory texts of the document's sections for one export.
#pragma once

#include <sstream>

// Each pass renders its section into its own buffer; the document is opened
// only after every pass has run and is then written from these buffers.
struct SectionBuffers {
    std::ostringstream scene;
    std::ostringstream dynamics;
    std::ostringstream shapes;
    std::ostringstream filesAndMaterials;
    std::ostringstream animation;
    std::ostringstream userAttributes;
};
