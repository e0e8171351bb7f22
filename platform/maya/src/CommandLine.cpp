// Command lines as the host reads them: words, and the argument list built
// from them.
#include <k7r_standin/StandIn.h>

#include <maya/MArgList.h>

namespace k7r_standin {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

bool splitCommandLine(const std::string& line, std::vector<std::string>& words,
                      std::string& error) {
    words.clear();
    std::string word;
    bool inWord = false;    // a word has begun (possibly an empty quoted one)
    bool inQuotes = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            inWord = true;
        } else if (isBlank(c) && !inQuotes) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inQuotes) {
        words.clear();
        error = "unterminated double quote in command line: " + line;
        return false;
    }
    if (inWord) {
        words.push_back(word);
    }
    return true;
}

MArgList makeArgList(const std::vector<std::string>& words) {
    MArgList args;
    for (const std::string& word : words) {
        const std::string argument = utf8ToHostText(word);
        args.addArg(MString(argument.data(), static_cast<int>(argument.size())));
    }
    return args;
}

} // namespace k7r_standin
