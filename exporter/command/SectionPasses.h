// The passes of one export and the sections they render, in one table: the
// command runs it in pass order, the document writer reads it in document
// order, so each section's flag is decided in one place.
#pragma once

#include "exporter/common/ExportContext.h"
#include "exporter/common/ExportOptions.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

namespace k7r {

// The document's sections, in the order the document lists them.
enum class Section : std::size_t {
    FilesAndMaterials,
    Shapes,
    Dynamics,
    Scene,
    Animation,
    UserAttributes,
};
constexpr std::size_t sectionCount = 6;

// The in-memory text of every section of one export.
class SectionBuffers {
public:
    std::ostringstream& operator[](Section section)
    {
        return texts[static_cast<std::size_t>(section)];
    }
    const std::ostringstream& operator[](Section section) const
    {
        return texts[static_cast<std::size_t>(section)];
    }

    // False when a section's stream failed (its text could not grow), so
    // that section is incomplete.
    bool allRendered() const
    {
        for (const std::ostringstream& text : texts) {
            if (text.fail())
                return false;
        }
        return true;
    }

private:
    std::array<std::ostringstream, sectionCount> texts;
};

// What a pass's result does to the export.
enum class PassResult {
    // Not looked at: the section is written whatever the pass reports.
    NotConsulted,
    // A failure ends the export before the document is opened.
    FailureEndsExport,
};

struct SectionPass {
    // The section the pass renders; a pass without one (hasSection false)
    // only prepares what later passes need.
    bool hasSection;
    Section section;
    // The flag that asks for the pass and its section; nullptr: every export.
    bool ExportOptions::*flag;
    PassResult result;
    // Runs the pass into `buffer`: the section's writer, built from the
    // context, or the scene-file query. True when the pass succeeded.
    bool (*run)(ExportContext& context, std::ostream& buffer);
    // Why the export ended when the pass failed and its writer gave no
    // reason of its own in context.failureReason ("" for passes whose
    // result is not consulted).
    const char* failure;
};

// The passes in the order they run: Scene, Dynamics, Shapes, the scene-file
// query, Files and Materials, Animation, UserAttributes. Later passes build on
// the identifiers earlier ones handed out.
extern const std::array<SectionPass, 7> sectionPasses;

// Why `pass` ended the export: its writer's own reason, or the pass's.
std::string passFailureReason(const SectionPass& pass, const ExportContext& context);

// True when the export asks for the pass (its flag is given, or it has none).
bool isPassEnabled(const SectionPass& pass, const ExportOptions& options);

// True when the document holds `section` for these options.
bool isSectionWritten(Section section, const ExportOptions& options);

} // namespace k7r
