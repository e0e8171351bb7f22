#include <maya/MMatrix.h>

#include <cmath>

const MMatrix MMatrix::identity;

MMatrix::MMatrix() {
    for (unsigned int row = 0; row < 4; ++row) {
        for (unsigned int column = 0; column < 4; ++column) {
            matrix[row][column] = row == column ? 1.0 : 0.0;
        }
    }
}

MMatrix::MMatrix(const double values[4][4]) {
    for (unsigned int row = 0; row < 4; ++row) {
        for (unsigned int column = 0; column < 4; ++column) {
            matrix[row][column] = values[row][column];
        }
    }
}

MMatrix MMatrix::operator*(const MMatrix& other) const {
    MMatrix result;
    for (unsigned int row = 0; row < 4; ++row) {
        for (unsigned int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (unsigned int k = 0; k < 4; ++k) {
                sum += matrix[row][k] * other.matrix[k][column];
            }
            result.matrix[row][column] = sum;
        }
    }
    return result;
}

MMatrix& MMatrix::operator*=(const MMatrix& other) {
    *this = *this * other;
    return *this;
}

MMatrix MMatrix::transpose() const {
    MMatrix result;
    for (unsigned int row = 0; row < 4; ++row) {
        for (unsigned int column = 0; column < 4; ++column) {
            result.matrix[row][column] = matrix[column][row];
        }
    }
    return result;
}

bool MMatrix::operator==(const MMatrix& other) const { return isEquivalent(other, 0.0); }

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const {
    for (unsigned int row = 0; row < 4; ++row) {
        for (unsigned int column = 0; column < 4; ++column) {
            if (!(std::fabs(matrix[row][column] - other.matrix[row][column]) <= tolerance)) {
                return false;
            }
        }
    }
    return true;
}
