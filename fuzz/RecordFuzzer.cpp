// Saved records as the stores read them: whatever the text, reading gives the record or an error, and a record that
// reads is written back and read again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/base/Type.h"
#include "engine/content/OrderedMap.h"
#include "engine/content/RecordSerializer.h"
#include "game/Registration.h"
#include "game/core/data/RecordStore.h"
#include "game/progression/items/Item.h"
#include "game/progression/quests/Quest.h"

namespace {

struct Readers {
    engine::ClassRegistry registry;
    Readers() {
        engine::RegisterEngineClasses(registry);
        game::RegisterClasses(registry);
    }
    // The inventory, quests, levels and upgrades carry type names; the tokens are plain JSON.
    const engine::RecordSerializer named{registry, {true, std::string(game::RecordAssembly)}};
    const engine::RecordSerializer plain{registry, {false, std::string(game::RecordAssembly)}};
};

template <class V>
void ReadAs(const engine::RecordSerializer& serializer, std::string_view text) {
    std::string written;
    try {
        const V read = serializer.template Read<V>(text);
        written = serializer.Write(read);
    } catch (const std::exception&) {
        return;  // refused: the stores keep such a text aside and start afresh
    }
    // What was written must read back, and write the same text again.
    const V again = serializer.template Read<V>(written);
    if (serializer.Write(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Readers readers;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<engine::OrderedMap<std::shared_ptr<game::Item>>>(readers.named, text);
    ReadAs<engine::OrderedMap<std::shared_ptr<game::Quest>>>(readers.named, text);
    ReadAs<std::vector<std::int32_t>>(readers.named, text);
    ReadAs<engine::OrderedMap<std::string>>(readers.named, text);
    ReadAs<engine::OrderedMap<std::int32_t>>(readers.plain, text);
    return 0;
}
