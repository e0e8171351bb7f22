#include "geometry/DefaultFormatWriter.h"

#include <cmath>

#include <charconv>
#include <ios>
#include <locale>

namespace {

// The state a freshly made standard stream starts in.
bool hasDefaultFormatting(const std::ostream& out)
{
    return out.flags() == (std::ios_base::dec | std::ios_base::skipws) && out.precision() == 6 &&
           out.width() == 0 && out.getloc() == std::locale::classic();
}

}  // namespace

DefaultFormatWriter::DefaultFormatWriter(std::ostream& stream)
    : out(stream), formatsHere(hasDefaultFormatting(stream))
{
}

void DefaultFormatWriter::makeRoom(std::size_t count)
{
    if (used + count > sizeof buffer)
        flush();
}

void DefaultFormatWriter::text(const char* characters, std::size_t count)
{
    if (!formatsHere || count > sizeof buffer) {
        flush();
        out.write(characters, static_cast<std::streamsize>(count));
        return;
    }
    makeRoom(count);
    std::memcpy(buffer + used, characters, count);
    used += count;
}

void DefaultFormatWriter::number(float value)
{
    // Infinities and not-a-numbers are left to the stream: runtimes spell
    // them differently (a negative NaN is "-nan" from to_chars but "nan" from
    // the Windows runtime's stream), and they are rare.
    if (!formatsHere || !std::isfinite(value)) {
        flush();
        out << value;
        return;
    }
    makeRoom(numberRoom);
    // The stream prints a float as the double of the same value.
    const std::to_chars_result result = std::to_chars(
        buffer + used, buffer + used + numberRoom, static_cast<double>(value),
        std::chars_format::general, 6);
    used = static_cast<std::size_t>(result.ptr - buffer);
}

void DefaultFormatWriter::number(uint32_t value)
{
    if (!formatsHere) {
        out << value;
        return;
    }
    makeRoom(numberRoom);
    const std::to_chars_result result =
        std::to_chars(buffer + used, buffer + used + numberRoom, value);
    used = static_cast<std::size_t>(result.ptr - buffer);
}

void DefaultFormatWriter::flush()
{
    if (used == 0)
        return;
    out.write(buffer, static_cast<std::streamsize>(used));
    used = 0;
}
