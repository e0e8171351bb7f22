// Host API: a 4x4 double-precision matrix. Points and vectors are rows and
// multiply from the left, so the translation sits in the last row and
// A * B transforms by A first, then by B.
#pragma once

class MMatrix {
public:
    // The identity.
    MMatrix();
    explicit MMatrix(const double values[4][4]);

    static const MMatrix identity;

    double operator()(unsigned int row, unsigned int column) const { return matrix[row][column]; }
    double& operator()(unsigned int row, unsigned int column) { return matrix[row][column]; }
    const double* operator[](unsigned int row) const { return matrix[row]; }
    double* operator[](unsigned int row) { return matrix[row]; }

    MMatrix operator*(const MMatrix& other) const;
    MMatrix& operator*=(const MMatrix& other);
    MMatrix transpose() const;

    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const { return !(*this == other); }
    bool isEquivalent(const MMatrix& other, double tolerance = 1.0e-10) const;

    double matrix[4][4];
};
