#include <maya/MFnCamera.h>

#include "Handles.h"

#include <cmath>

using namespace k7r_standin;

MFnCamera::MFnCamera() = default;

MFnCamera::MFnCamera(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnCamera::MFnCamera(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnCamera::type() const { return MFn::kCamera; }

namespace {

// Film apertures are in inches, focal lengths in millimetres.
double fieldOfView(double aperture, double focalLength) {
    return 2.0 * std::atan(aperture * 25.4 / (2.0 * focalLength));
}

} // namespace

double MFnCamera::horizontalFieldOfView(MStatus* status) const {
    return fieldOfView(attachedNumber(*this, "horizontalFilmAperture", status), focalLength());
}

double MFnCamera::verticalFieldOfView(MStatus* status) const {
    return fieldOfView(attachedNumber(*this, "verticalFilmAperture", status), focalLength());
}

double MFnCamera::focalLength(MStatus* status) const {
    return attachedNumber(*this, "focalLength", status);
}

double MFnCamera::nearClippingPlane(MStatus* status) const {
    return attachedNumber(*this, "nearClipPlane", status);
}

double MFnCamera::farClippingPlane(MStatus* status) const {
    return attachedNumber(*this, "farClipPlane", status);
}

bool MFnCamera::isOrtho(MStatus* status) const {
    return attachedNumber(*this, "orthographic", status) != 0.0;
}
