// Fast number text for the XML of large meshes, byte for byte what the
// stream's own formatting would write.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "geometry/SixDigitFloatText.h"

namespace k7r {

// Text and numbers for a text stream, the numbers exactly as the stream's
// default formatting prints them: a float as a double in general notation
// with six significant digits, an integer in decimal.
//
// Formatted output through the stream costs several hundred nanoseconds per
// number, which dominates the text of a large mesh. On a stream in its
// default state (flags, precision, width, classic locale) this writer formats
// a float as printf's "%.6g" -- the conversion the stream itself performs --
// with writeSixDigitFloat, and an integer with std::to_chars, into a buffer
// handed to the stream in large pieces. A stream with other settings is
// written through its own formatting, so the text is the stream's in every
// case. The common paths are inline: a mesh's text is millions of short
// pieces.
//
// Text reaches the stream on flush(); an object dropped without flush (an
// exception) leaves its pending text out.
class DefaultFormatWriter {
public:
    explicit DefaultFormatWriter(std::ostream& out);
    DefaultFormatWriter(const DefaultFormatWriter&) = delete;
    DefaultFormatWriter& operator=(const DefaultFormatWriter&) = delete;

    void text(const char* literal) { text(literal, std::strlen(literal)); }
    void text(const char* characters, std::size_t count)
    {
        if (!formatsHere || count > sizeof buffer) {
            writeThrough(characters, count);
            return;
        }
        makeRoom(count);
        std::memcpy(buffer + used, characters, count);
        used += count;
    }
    void number(float value)
    {
        // Infinities and not-a-numbers are left to the stream: runtimes
        // spell them differently (a negative NaN is "-nan" from to_chars but
        // "nan" from the Windows runtime's stream), and they are rare.
        if (!formatsHere || !std::isfinite(value)) {
            streamNumber(value);
            return;
        }
        makeRoom(sixDigitFloatRoom);
        used = static_cast<std::size_t>(writeSixDigitFloat(value, buffer + used) - buffer);
    }
    void number(uint32_t value)
    {
        if (!formatsHere) {
            streamNumber(value);
            return;
        }
        makeRoom(numberRoom);
        used = static_cast<std::size_t>(
            std::to_chars(buffer + used, buffer + used + numberRoom, value).ptr - buffer);
    }
    // Hands the pending text to the stream.
    void flush();

private:
    // Room for the longest number ("-1.17549e-38", a 32-bit integer).
    static constexpr std::size_t numberRoom = 32;

    void makeRoom(std::size_t count)
    {
        if (used + count > sizeof buffer)
            flush();
    }
    void writeThrough(const char* characters, std::size_t count);
    void streamNumber(float value);
    void streamNumber(uint32_t value);

    std::ostream& out;
    // False when the stream's settings differ from its defaults: everything
    // then goes through the stream's own formatting.
    bool formatsHere;
    std::size_t used = 0;
    char buffer[16384];
};

} // namespace k7r
