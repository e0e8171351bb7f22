#include "SceneJsonParser.h"

#include "SceneJsonChecks.h"
#include "SceneJsonTeardown.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace k7r_standin {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string parserMessage(const std::exception& error) {
    std::string text = error.what();
    if (!text.empty() && text[0] == '[') {
        size_t end = text.find("] ");
        if (end != std::string::npos) text = text.substr(end + 2);
    }
    return text;
}

// Builds the document from the parser's events. An object's members are
// collected in order and turned into the object at its end, so that each key
// is checked against the others once (a hash set once the object grows).
class SceneJsonBuilder : public nlohmann::json_sax<SceneJson> {
public:
    SceneJsonBuilder() = default;
    SceneJsonBuilder(const SceneJsonBuilder&) = delete;
    SceneJsonBuilder& operator=(const SceneJsonBuilder&) = delete;
    // What a failed parse leaves is released without allocating (memory
    // may be what the parse ran out of).
    ~SceneJsonBuilder() override {
        for (Frame& frame : stack_) {
            for (auto& member : frame.members) dismantle(member.second);
            dismantle(frame.array);
        }
        dismantle(root_);
    }

    SceneJson takeResult() { return std::move(root_); }

    bool null() override { return put(SceneJson()); }
    bool boolean(bool value) override { return put(SceneJson(value)); }
    bool number_integer(number_integer_t value) override { return put(SceneJson(value)); }
    bool number_unsigned(number_unsigned_t value) override { return put(SceneJson(value)); }
    bool number_float(number_float_t value, const string_t&) override {
        return put(SceneJson(value));
    }
    bool string(string_t& value) override { return put(SceneJson(std::move(value))); }
    bool binary(binary_t& value) override { return put(SceneJson(std::move(value))); }

    bool start_object(std::size_t) override {
        open(true);
        return true;
    }
    bool key(string_t& name) override {
        Frame& frame = stack_.back();
        if (isDuplicate(frame, name)) fail(pathOfTop(), "duplicate key \"" + name + "\"");
        frame.pendingKey = std::move(name);
        return true;
    }
    // The object takes all the memory it needs before any member moves in,
    // so that a failure leaves the members where the destructor finds them.
    bool end_object() override {
        std::vector<std::pair<std::string, SceneJson>>& members = stack_.back().members;
        SceneJson object = SceneJson::object();
        SceneJson::object_t& target = object.get_ref<SceneJson::object_t&>();
        target.reserve(members.size());
        for (auto& member : members) {
            target.emplace_back(std::move(member.first), std::move(member.second));
        }
        stack_.pop_back();
        return put(std::move(object));
    }
    bool start_array(std::size_t) override {
        open(false);
        return true;
    }
    bool end_array() override {
        SceneJson array = std::move(stack_.back().array);
        stack_.pop_back();
        return put(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        fail("$", parserMessage(error));
    }

private:
    // Scene files nest a few levels deep. The readers of values, compound
    // attributes and data blocks follow the nesting call by call, so a
    // bound on it keeps them within a small stack whatever a file holds.
    static constexpr std::size_t kMaxNesting = 128;

    // Members are compared one by one until there are this many; then they
    // go into a hash set.
    static constexpr std::size_t kLinearKeys = 16;

    struct Frame {
        bool isObject = false;
        std::vector<std::pair<std::string, SceneJson>> members;
        std::unordered_set<std::string> keys;
        std::string pendingKey;
        SceneJson array;
    };

    static bool isDuplicate(Frame& frame, const std::string& name) {
        if (frame.members.size() < kLinearKeys) {
            for (const auto& member : frame.members) {
                if (member.first == name) return true;
            }
            return false;
        }
        if (frame.keys.empty()) {
            for (const auto& member : frame.members) frame.keys.insert(member.first);
        }
        return !frame.keys.insert(name).second;
    }

    void open(bool isObject) {
        stack_.emplace_back();
        stack_.back().isObject = isObject;
        if (!isObject) stack_.back().array = SceneJson::array();
        if (stack_.size() > kMaxNesting) {
            fail(pathOfTop(), "nested deeper than " + std::to_string(kMaxNesting) + " levels");
        }
    }

    bool put(SceneJson value) {
        // Left with the value when the document cannot grow to take it.
        const DismantleAtExit release(value);
        if (stack_.empty()) {
            root_ = std::move(value);
        } else if (stack_.back().isObject) {
            Frame& frame = stack_.back();
            frame.members.emplace_back(std::move(frame.pendingKey), std::move(value));
        } else {
            stack_.back().array.push_back(std::move(value));
        }
        return true;
    }

    // The JSON path of the innermost open object or array.
    std::string pathOfTop() const {
        std::string path = "$";
        for (std::size_t i = 0; i + 1 < stack_.size(); ++i) {
            const Frame& frame = stack_[i];
            path = frame.isObject ? member(path, frame.pendingKey)
                                  : element(path, frame.array.size());
        }
        return path;
    }

    std::vector<Frame> stack_;
    SceneJson root_;
};

} // namespace

SceneJson parseSceneJson(const std::string& text) {
    SceneJsonBuilder builder;
    SceneJson::sax_parse(text, &builder);
    return builder.takeResult();
}

} // namespace k7r_standin
