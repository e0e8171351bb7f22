// ShapeExporter::writeNurbsCurve: one NURBS curve with the control vertices
// its form keeps.
#include "exporter/shapes/ShapeExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/shapes/CurveForm.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>

namespace k7r {

// Returns success without writing anything when the node is not a NURBS curve or has no shape
// identifier. It returns failure only when the control vertices cannot be read, with the reason
// set, or when handOverRecord reports false.
MStatus ShapeExporter::writeNurbsCurve(const MObject& node, ExportContext& context,
                                       std::ostream& out)
{
    MStatus attached;
    MFnNurbsCurve curve(node, &attached);
    if (attached != MS::kSuccess) {
        MGlobal::displayWarning("k7rExport: Node is not of type nurbsCurve (" +
                                MFnDagNode(node).partialPathName() + ")");
        return MS::kSuccess;
    }
    const MString path = curve.partialPathName();
    const std::string name = path.asChar();
    // Only a curve whose path already has a shape identifier is written; this method never adds
    // one.
    const auto found = context.shapeIdMap.find(name);
    if (found == context.shapeIdMap.end())
        return MS::kSuccess;

    const int degree = curve.degree();
    int form = 0;
    // form starts at 0, which curveForm takes as open.
    getIntAttribute(curve, "form", form);
    MPointArray cvs;
    if (curve.getCVs(cvs, MSpace::kObject) != MS::kSuccess) {
        MGlobal::displayWarning("k7rExport: NurbsCurve can't get CVs (" + path + ")");
        context.failureReason = "the control vertices of the curve " + name + " cannot be read";
        return MS::kFailure;
    }
    // For example, a periodic curve of degree 3 with 7 control vertices keeps 4; a closed curve
    // with 5 keeps 4.
    const CurveForm kept = curveForm(form, degree, cvs.length());

    // In binary mode no XML element is written; the record carries the address of cvs, the kept
    // count and the closed flag.
    if (binaryfiles) {
        const bool recorded = handOverRecord(context, {name, found->second, nullptr, nullptr, 0.0f,
                                                       &cvs, kept.keptControlVertices, kept.closed});
        return recorded ? MS::kSuccess : MS::kFailure;
    }
    out << "    <NurbsCurve";
    writeXmlAttribute(out, "name", name);
    writeXmlAttribute(out, "shapeId", found->second);
    writeXmlAttribute(out, "degree", degree);
    writeXmlAttribute(out, "form", kept.text);
    out << ">\n";
    // Each coordinate goes through single precision, as the curve record
    // keeps it, before it is scaled.
    const auto scaled = [this](double coordinate) {
        // For example, 0.1 becomes about 0.10000000149 in single precision, so with a unitScale of
        // 100 it is written as about 10.0000001490.
        return static_cast<double>(static_cast<float>(coordinate)) * unitScale;
    };
    // Only the first kept vertices are written, which leaves out the trailing ones that repeat the
    // first.
    for (unsigned i = 0; i < kept.keptControlVertices; ++i) {
        out << "          <cv";
        writeXmlAttribute(out, "c", scaled(cvs[i].x), scaled(cvs[i].y), scaled(cvs[i].z));
        out << "/>\n";
    }
    out << "    </NurbsCurve>\n";
    return MS::kSuccess;
}

} // namespace k7r
