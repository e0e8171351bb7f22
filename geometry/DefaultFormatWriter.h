// Fast number text for the XML of large meshes, byte for byte what the
// stream's own formatting would write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>

// Text and numbers for a text stream, the numbers exactly as the stream's
// default formatting prints them: a float as a double in general notation
// with six significant digits, an integer in decimal.
//
// Formatted output through the stream costs several hundred nanoseconds per
// number, which dominates the text of a large mesh. On a stream in its
// default state (flags, precision, width, classic locale) this writer formats
// with std::to_chars, which is specified as printf's "%.6g" -- the conversion
// the stream itself performs -- into a buffer handed to the stream in large
// pieces. A stream with other settings is written through its own formatting,
// so the text is the stream's in every case.
//
// Text reaches the stream on flush(); an object dropped without flush (an
// exception) leaves its pending text out.
class DefaultFormatWriter {
public:
    explicit DefaultFormatWriter(std::ostream& out);
    DefaultFormatWriter(const DefaultFormatWriter&) = delete;
    DefaultFormatWriter& operator=(const DefaultFormatWriter&) = delete;

    void text(const char* literal) { text(literal, std::strlen(literal)); }
    void text(const char* characters, std::size_t count);
    void number(float value);
    void number(uint32_t value);
    // Hands the pending text to the stream.
    void flush();

private:
    // Room for the longest number ("-1.17549e-38", a 32-bit integer).
    static constexpr std::size_t numberRoom = 32;

    void makeRoom(std::size_t count);

    std::ostream& out;
    // False when the stream's settings differ from its defaults: everything
    // then goes through the stream's own formatting.
    bool formatsHere;
    std::size_t used = 0;
    char buffer[16384];
};
