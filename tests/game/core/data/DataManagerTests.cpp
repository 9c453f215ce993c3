/*
 * Tests a registry that holds one published object for each pair of bucket and key, and calls the
 * subscribers of that pair at each publication. The bucket is the template argument of the call,
 * and a missing or destroyed object reads as null. All tests but the last share a fixture with a
 * world, an empty registry and two objects, while small receivers note what reaches them. The last
 * test drives the provider components, which publish into such a registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/data/DataManager.h"
#include "game/core/data/DataProvider.h"
#include "support/TestWorld.h"

namespace {

using game::DataManager;
using testing_support::TestWorld;

// Records what each of its two callbacks receives.
struct Reader {
    std::vector<DataManager::Value> seen;
    std::vector<DataManager::Value> seenByOther;
    void OnData(DataManager::Value value) { seen.push_back(value); }
    void OnOtherData(DataManager::Value value) { seenByOther.push_back(value); }
};

// A receiver that is itself an engine object and so carries a destroyed mark, which the plain
// Reader has not.
struct ObjectReader : engine::Object {
    int calls = 0;
    void OnData(DataManager::Value) { ++calls; }
    // Sets the mark without a world and leaves the C++ object standing, so `calls` can still be
    // read afterwards.
    void Kill() { MarkDestroyed(); }
};

class DataManagerTest : public ::testing::Test {
protected:
    // Must stay above the two references below: members are initialised in the order of
    // declaration, and both call t.Make.
    TestWorld t;
    DataManager data;
    engine::SceneObject& player = t.Make("Player");
    engine::SceneObject& other = t.Make("Other");
};

// GetData with a receiver subscribes even when the key holds nothing yet, and returns null without
// calling it.
TEST_F(DataManagerTest, ASubscriberBeforePublicationIsCalledOnceWithThePublishedObject) {
    Reader reader;
    EXPECT_EQ(data.GetData<engine::Object>("Player", &reader, &Reader::OnData), nullptr);
    EXPECT_TRUE(reader.seen.empty());

    data.SetData<engine::Object>("Player", player);
    ASSERT_EQ(reader.seen.size(), 1u);
    EXPECT_EQ(reader.seen[0].Get(), &player);
    EXPECT_EQ(data.GetData<engine::Object>("Player").Get(), &player);
}

// Subscribing does not replay the current object: it comes back as the return value alone, so a
// caller has to handle it there. Only the two later publications are seen, in their order.
TEST_F(DataManagerTest, ReadingWithACallbackReturnsTheCurrentObjectAndCallsItOnlyOnLaterPublications) {
    Reader reader;
    data.SetData<engine::Object>("Player", player);
    EXPECT_EQ(data.GetData<engine::Object>("Player", &reader, &Reader::OnData).Get(), &player);
    EXPECT_TRUE(reader.seen.empty());

    data.SetData<engine::Object>("Player", player);  // the same object again still reaches the callback
    data.SetData<engine::Object>("Player", other);
    ASSERT_EQ(reader.seen.size(), 2u);
    EXPECT_EQ(reader.seen[0].Get(), &player);
    EXPECT_EQ(reader.seen[1].Get(), &other);
}

// The template argument alone picks the bucket. A transform published as engine::Object is not
// found under engine::Transform, and the subscriber there hears nothing until something is
// published in its own bucket.
TEST_F(DataManagerTest, BucketsAreSeparateWhateverTheClassOfTheObject) {
    Reader reader;
    data.SubscribeToDataUpdates<engine::Transform>("Player", &reader, &Reader::OnData);
    data.SetData<engine::Object>("Player", player.GetTransform());

    EXPECT_EQ(data.GetData<engine::Transform>("Player"), nullptr);
    EXPECT_TRUE(reader.seen.empty());
    EXPECT_EQ(data.GetData<engine::Object>("Player").Get(), &player.GetTransform());

    data.SetData<engine::Transform>("Player", other.GetTransform());
    EXPECT_EQ(data.GetData<engine::Object>("Player").Get(), &player.GetTransform());
    EXPECT_EQ(reader.seen.size(), 1u);
}

// Receiver, method, key and bucket must all match, and one call takes away one subscription.
// OnData is added twice and removed once, so the publication reaches it once; OnOtherData of the
// same receiver is untouched.
TEST_F(DataManagerTest, UnsubscribingRemovesOneEqualCallbackAndIgnoresOthers) {
    Reader reader, stranger;
    data.SubscribeToDataUpdates<engine::Object>("Player", &reader, &Reader::OnData);
    data.SubscribeToDataUpdates<engine::Object>("Player", &reader, &Reader::OnData);
    data.SubscribeToDataUpdates<engine::Object>("Player", &reader, &Reader::OnOtherData);

    data.UnsubscribeToDataUpdates<engine::Object>("Player", &reader, &Reader::OnData);
    data.UnsubscribeToDataUpdates<engine::Object>("Player", &stranger, &Reader::OnData);   // never subscribed
    data.UnsubscribeToDataUpdates<engine::Transform>("Player", &reader, &Reader::OnData);  // other bucket
    data.UnsubscribeToDataUpdates<engine::Object>("Nobody", &reader, &Reader::OnData);     // no list at all
    data.SetData<engine::Object>("Player", player);

    EXPECT_EQ(reader.seen.size(), 1u);
    EXPECT_EQ(reader.seenByOther.size(), 1u);
    EXPECT_TRUE(stranger.seen.empty());
}

// The registry does not keep a published object alive. The key stays usable after the object's
// death: a read returns null but still subscribes, and the next publication reaches that reader.
TEST_F(DataManagerTest, ADestroyedObjectReadsAsEmptyUntilItsKeyIsPublishedAgain) {
    data.SetData<engine::Object>("Player", player);
    t.world.Destroy(player);
    EXPECT_EQ(data.GetData<engine::Object>("Player"), nullptr);

    Reader reader;
    EXPECT_EQ(data.GetData<engine::Object>("Player", &reader, &Reader::OnData), nullptr);
    data.SetData<engine::Object>("Player", other);
    EXPECT_EQ(data.GetData<engine::Object>("Player").Get(), &other);
    EXPECT_EQ(reader.seen.size(), 1u);
}

// Removal depends on the state of the object. While it lives, both the entry and its callbacks
// stay; once it is destroyed, the callbacks go too, and a receiver has to subscribe again to hear
// of later objects.
TEST_F(DataManagerTest, RemoveDataDropsOnlyADeadEntryAndThenItsCallbacks) {
    Reader reader;
    data.SetData<engine::Object>("Player", player);
    data.SubscribeToDataUpdates<engine::Object>("Player", &reader, &Reader::OnData);

    data.RemoveData<engine::Object>("Player");  // alive: left alone
    data.RemoveData<engine::Object>("Never");   // never published: ignored
    EXPECT_EQ(data.GetData<engine::Object>("Player").Get(), &player);
    // Shows that the callback outlived the first RemoveData: this publication is the one counted
    // below.
    data.SetData<engine::Object>("Player", player);
    EXPECT_EQ(reader.seen.size(), 1u);

    t.world.Destroy(player);
    data.RemoveData<engine::Object>("Player");
    data.SetData<engine::Object>("Player", other);
    EXPECT_EQ(reader.seen.size(), 1u);  // the list was emptied
    data.SubscribeToDataUpdates<engine::Object>("Player", &reader, &Reader::OnData);
    data.SetData<engine::Object>("Player", other);
    EXPECT_EQ(reader.seen.size(), 2u);
}

// `gone` is subscribed ahead of `staying`, so skipping a dead receiver must not end the raise for
// those after it.
TEST_F(DataManagerTest, ADestroyedReceiverIsSkippedAndANullOneIsNeverAdded) {
    ObjectReader gone, staying;
    data.SubscribeToDataUpdates<engine::Object>("Player", &gone, &ObjectReader::OnData);
    data.SubscribeToDataUpdates<engine::Object>("Player", &staying, &ObjectReader::OnData);
    // The cast gives the null pointer a class, from which the template can deduce the receiver's
    // type.
    data.SubscribeToDataUpdates<engine::Object>("Player", static_cast<ObjectReader*>(nullptr), &ObjectReader::OnData);
    gone.Kill();
    data.SetData<engine::Object>("Player", player);
    EXPECT_EQ(gone.calls, 0);
    EXPECT_EQ(staying.calls, 1);
}

// Subscribes under a new key from inside a callback, so that the registry's tables grow during a raise.
struct GrowingReader {
    DataManager* data = nullptr;
    // Sized once and never resized, so the addresses handed out as receivers in OnData stay valid.
    std::vector<Reader> others = std::vector<Reader>(64);
    int calls = 0;
    void OnData(DataManager::Value) {
        ++calls;
        for (std::size_t i = 0; i < others.size(); ++i)
            data->SubscribeToDataUpdates<engine::Object>("Key" + std::to_string(i), &others[i], &Reader::OnData);
    }
};

// `after` comes behind the growing receiver in the same list, so it is reached only if the raise
// survives 64 new keys being added in the middle of it.
TEST_F(DataManagerTest, ACallbackMaySubscribeUnderOtherKeysWhileItIsCalled) {
    GrowingReader grower{&data};
    Reader after;
    data.SubscribeToDataUpdates<engine::Object>("Player", &grower, &GrowingReader::OnData);
    data.SubscribeToDataUpdates<engine::Object>("Player", &after, &Reader::OnData);
    data.SetData<engine::Object>("Player", player);
    EXPECT_EQ(grower.calls, 1);
    EXPECT_EQ(after.seen.size(), 1u);
    // The last of the keys Key0 to Key63, which shows that the subscriptions made during the raise
    // took hold.
    data.SetData<engine::Object>("Key63", other);
    EXPECT_EQ(grower.others[63].seen.size(), 1u);
}

// Construct is called by hand here in place of a container's injection. Each provider needs its
// key and object set before that, since this is when it publishes.
TEST(DataProvider, PublishesItsObjectUnderItsKeyInItsOwnBucketWhenInjected) {
    TestWorld t;
    DataManager data;
    engine::SceneObject& host = t.Make("Providers");
    engine::SceneObject& camera = t.Make("Main Camera");
    auto& cameraComponent = camera.AddComponent<engine::Camera>();

    auto& objectProvider = host.AddComponent<game::ObjectProvider>();
    auto& transformProvider = host.AddComponent<game::TransformProvider>();
    auto& cameraProvider = host.AddComponent<game::CameraProvider>();
    objectProvider.Set("Player", engine::Ref<engine::Object>(camera));
    transformProvider.Set("PlayerEye", camera.GetTransform());
    cameraProvider.Set("Main Camera", cameraComponent);
    objectProvider.Construct(data);
    transformProvider.Construct(data);
    cameraProvider.Construct(data);

    EXPECT_EQ(data.GetData<engine::Object>("Player").Get(), &camera);
    EXPECT_EQ(data.GetData<engine::Transform>("PlayerEye").Get(), &camera.GetTransform());
    EXPECT_EQ(data.GetData<engine::Camera>("Main Camera").Get(), &cameraComponent);
    // Same registry, other bucket: what the transform and camera providers published is not
    // visible as engine::Object.
    EXPECT_EQ(data.GetData<engine::Object>("PlayerEye"), nullptr);
    EXPECT_EQ(data.GetData<engine::Object>("Main Camera"), nullptr);
}

}  // namespace
