/*
 * Turns a valid JSON text into a damaged one, choosing with equal chance between editing its bytes
 * and editing its parsed tree. Every choice draws on one seeded generator, so a result depends on
 * the seed and on all the calls before it: adding or reordering calls changes the later results.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace content_tests {

// Deterministic damage to a JSON text: byte edits (which mostly break the syntax) and edits of the parsed tree
// (which keep it JSON but put wrong kinds of values in every place).
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    std::string Mutate(const std::string& text) { return Pick(2) == 0 ? Bytes(text) : Tree(text); }

private:
    using Json = nlohmann::ordered_json;

    // Gives an index from 0 to n - 1. n must be at least 1, because 0 - 1 wraps round to the
    // largest size; callers check for emptiness first.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    std::string Bytes(std::string text) {
        static const std::string Alphabet = "{}[]\":,-.0123456789etrunlfasx/ \n";
        // Makes one to three edits, stopping early if an erase has emptied the text.
        for (std::size_t edits = 1 + Pick(3); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Pick(text.size());
            switch (Pick(3)) {
                case 0: text[at] = Alphabet[Pick(Alphabet.size())]; break;
                // A count that runs past the end is cut short, so an erase at the last byte
                // removes just that byte.
                case 1: text.erase(at, 1 + Pick(8)); break;
                // Repeats a piece in place: "abc" at 1 with a length of 2 becomes "abcbc".
                default: text.insert(at, text.substr(at, 1 + Pick(16))); break;
            }
        }
        return text;
    }

    std::string Tree(const std::string& text) {
        // The last argument lets the parser skip comments, which the soldier template contains.
        // The text must be valid, or the parse throws; the ordered type keeps members in their
        // written order.
        Json root = Json::parse(text, nullptr, true, true);
        for (std::size_t edits = 1 + Pick(2); edits > 0; --edits) {
            // Collected afresh: an edit frees the nodes under the one it changes.
            std::vector<Json*> nodes;
            Collect(root, nodes);
            Json& node = *nodes[Pick(nodes.size())];
            // A filled object loses a member one time in three, gains or overwrites one in six,
            // and is otherwise replaced whole. An empty object cannot lose one, and other kinds of
            // node are always replaced.
            if (node.is_object() && !node.empty() && Pick(3) == 0) {
                auto victim = node.begin();
                // Object iterators cannot jump, so this steps forward, at most to the last member
                // and never to the end.
                for (std::size_t n = Pick(node.size()); n > 0; --n) ++victim;
                node.erase(victim);
            } else if (node.is_object() && Pick(4) == 0) {
                node["_" + std::to_string(Pick(100))] = Palette();
            } else {
                node = Palette();
            }
        }
        return root.dump();
    }

    Json Palette() {
        // Each entry is a complete JSON text, so strings carry their own quotes. Some are just out
        // of range: 2147483648 is one above the largest 32-bit int, and 1e39 is beyond a float.
        // Others are well formed but fit only in certain places.
        static const std::vector<std::string> Values = {"null",
                                                        "true",
                                                        "0",
                                                        "-1",
                                                        "2147483648",
                                                        "1.5",
                                                        "1e39",
                                                        "\"\"",
                                                        "\"Player\"",
                                                        "\"Squad/Soldier A:Soldier\"",
                                                        "\"../x\"",
                                                        "\"#zzzzzz\"",
                                                        "[]",
                                                        "[1, 2, 3]",
                                                        "[0, 0]",
                                                        "{}",
                                                        "{\"$type\": \"Weapon\"}",
                                                        "{\"$type\": \"Soldier\", \"_gun\": \"Player\"}",
                                                        "{\"template\": \"Templates/Soldier\"}",
                                                        "{\"template\": \"Levels/Yard\"}",
                                                        "[{\"target\": \"Player\", \"operation\": \"Fire\"}]",
                                                        "{\"$type\": \"Engine.Transform\"}",
                                                        "\"Configs/Squad\"",
                                                        "{\"$type\": \"SquadConfig\"}"};
        return Json::parse(Values[Pick(Values.size())]);
    }

    // Lists the node itself before its descendants, so the list is never empty and the root can be
    // picked too.
    static void Collect(Json& node, std::vector<Json*>& nodes) {
        nodes.push_back(&node);
        if (node.is_object())
            for (auto& [key, value] : node.items()) Collect(value, nodes);
        else if (node.is_array())
            for (auto& value : node) Collect(value, nodes);
    }

    std::mt19937 _random;
};

}  // namespace content_tests
