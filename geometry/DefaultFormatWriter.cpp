/*
 * Holds the writer's slower paths. At construction it checks once whether the stream is in its
 * default state. Each write that goes through the stream first flushes the buffer, so the stream
 * receives everything in call order.
 */
#include "geometry/DefaultFormatWriter.h"

#include <ios>
#include <locale>

namespace k7r {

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

void DefaultFormatWriter::writeThrough(const char* characters, std::size_t count)
{
    // Pending buffered text must reach the stream before this text, or it would come out after
    // text that was written later.
    flush();
    out.write(characters, static_cast<std::streamsize>(count));
}

void DefaultFormatWriter::streamNumber(float value)
{
    flush();
    out << value;
}

void DefaultFormatWriter::streamNumber(uint32_t value)
{
    flush();
    out << value;
}

void DefaultFormatWriter::flush()
{
    if (used == 0)
        return;
    out.write(buffer, static_cast<std::streamsize>(used));
    used = 0;
}

} // namespace k7r
