#include "exporter/dynamics/ParticleFields.h"

#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnAirField.h>
#include <maya/MFnGravityField.h>
#include <maya/MVector.h>

#include <initializer_list>

namespace k7r {

namespace {

// Each component of `direction` multiplied by the factors one at a time, left
// to right, so every component rounds the same way.
MVector scaled(const MVector& direction, std::initializer_list<double> factors)
{
    MVector result = direction;
    for (double factor : factors) {
        result.x *= factor;
        result.y *= factor;
        result.z *= factor;
    }
    return result;
}

void writeVectorElement(const char* element, const char* attribute, const MVector& vector,
                        std::ostream& out)
{
    out << "      <" << element;
    writeXmlAttribute(out, attribute, vector.x, vector.y, vector.z);
    out << "/>\n";
}

} // namespace

void writeGravityElement(const MFnGravityField& gravity, double unitScale, std::ostream& out)
{
    writeVectorElement("Gravity", "force",
                       scaled(gravity.direction(), {gravity.magnitude(), unitScale}), out);
}

void writeAirElement(const MFnAirField& air, double unitScale, std::ostream& out)
{
    writeVectorElement("Air", "velocity",
                       scaled(air.direction(), {air.magnitude(), air.speed(), unitScale}), out);
}

} // namespace k7r
