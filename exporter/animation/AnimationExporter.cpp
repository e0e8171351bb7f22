// AnimationExporter: the section frame, characters and their clips.
#include "exporter/animation/AnimationExporter.h"

#include "exporter/xml/XmlAttribute.h"

#include <maya/MFn.h>
#include <maya/MFnCharacter.h>
#include <maya/MFnClip.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace k7r {

// Keeps only the unit scale; the node map is passed to each call.
AnimationExporter::AnimationExporter(const ExportContext& context) : unitScale(context.unitScale)
{
}

bool AnimationExporter::writeAnimation(const ExportContext& context, std::ostream& out)
{
    MStatus status;
    // Visits every character node in the scene.
    MItDependencyNodes characters(MFn::kCharacter, &status);
    if (status != MS::kSuccess)
        return false;

    // The wrapper elements are written even when no character has clips, leaving an empty
    // AnimationSets.
    out << "  <Animation>\n    <AnimationSets>\n";
    for (; !characters.isDone(); characters.next()) {
        MFnCharacter character(characters.item());
        writeAnimationSet(character, context.nodeMap, out);
    }
    out << "    </AnimationSets>\n  </Animation>\n";
    return true;
}

void AnimationExporter::writeAnimationSet(MFnCharacter& character, const NodeMap& nodeMap,
                                          std::ostream& out)
{
    const int clipCount = character.getSourceClipCount();
    // Skipping here avoids an empty AnimationSet element.
    if (clipCount == 0)
        return;
    out << "      <AnimationSet";
    writeXmlAttribute(out, "name", character.name().asChar());
    out << ">\n";
    // Clips are visited in index order; a clip with no member curves writes nothing, so an
    // AnimationSet can still have no Clip.
    for (int i = 0; i < clipCount; ++i) {
        MFnClip clip(character.getSourceClip(i));
        writeClip(clip, nodeMap, out);
    }
    out << "      </AnimationSet>\n";
}

} // namespace k7r
