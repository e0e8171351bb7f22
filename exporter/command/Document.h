// The k7R document: the frame around the section texts.
#pragma once

#include "exporter/command/SectionPasses.h"
#include "exporter/common/ExportOptions.h"
#include "exporter/shapesfile/ShapesFileWriter.h"

#include <ostream>
#include <string>

namespace k7r {

// The schema the root element names (the host part is the publisher's).
extern const char* const k7rSchemaLocation;

// Writes the declaration, the root start tag named after the scene, the
// sections the options ask for in document order, and the end tag:
// Files and Materials, Shapes, Dynamics, Scene, Animation, UserAttributes.
// With binary shapes, `shapesFile` writes the Shapes element and the
// external file at the Shapes section's place. Returns false when the
// stream failed on the way or the shapes file could not be written.
bool writeDocument(std::ostream& out, const std::string& sceneBaseName,
                   const ExportOptions& options, const SectionBuffers& sections,
                   ShapesFileWriter& shapesFile);

} // namespace k7r
