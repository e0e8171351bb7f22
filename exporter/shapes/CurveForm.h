// How a NURBS curve's form decides the control vertices it keeps and how it
// is described: an open curve keeps all, a closed one drops its last (which
// repeats its first), a periodic one drops its last `degree` (which repeat
// its first ones) and is described as closed.
#pragma once

namespace k7r {

struct CurveForm {
    const char* text;  // "open" or "closed"
    bool closed;
    unsigned keptControlVertices;
};

// `form` is the curve's "form" attribute: 0 open, 1 closed, 2 periodic; any
// other value is taken as open. Fewer control vertices than the form drops
// keep none.
CurveForm curveForm(int form, int degree, unsigned controlVertexCount);

} // namespace k7r
