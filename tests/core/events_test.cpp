// The event hub, the typed bus and scene singletons.
#include <gtest/gtest.h>

#include "core/events/event_bus.h"
#include "core/events/game_controller_events.h"
#include "core/generic_singleton_class.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

struct Counter : Tracked {
    int total = 0;
    void Add(int amount) { total += amount; }
};

// The dispatch of 1 finds no listener. Adding the same pair twice registers it twice, so 10 counts
// as 20; one removal leaves one registration, and 100 brings the total to 120.
TEST(EventHub, CountsWholeDispatchesAndForgetsAllAtShutdown) {
    test::TestApp app;
    auto& event = GameControllerEvents::SendTotalMove;
    Counter counter;
    event.Dispatch(1);
    event.AddListener(&counter, &Counter::Add);
    event.AddListener(&counter, &Counter::Add);
    event.Dispatch(10);
    event.RemoveListener(&counter, &Counter::Add);
    event.Dispatch(100);
    EXPECT_EQ(counter.total, 120);

    // Neither the dispatch that a listener breaks off nor the one with a mistyped argument is
    // counted, so the count stays at the three before them.
    event.AddListener([](int) { throw std::runtime_error("broken"); });
    EXPECT_THROW(event.Dispatch(0), std::runtime_error);
    EXPECT_THROW(event.Dispatch(std::any(1)), std::logic_error);
    EXPECT_EQ(event.DispatchCount(), 3);

    app.Restart();
    event.Dispatch(1);
    EXPECT_EQ(counter.total, 120);
    EXPECT_EQ(event.DispatchCount(), 1);
}

TEST(EventHub, ComparesOnlyTheFirstThreeParameterTypes) {
    // The extra parentheses keep the macro from splitting its argument at the template's commas.
    EXPECT_TRUE((MyEvent<int, bool, int>().HasDuplicateParameterTypes()));
    EXPECT_FALSE((MyEvent<int, bool, float, int>().HasDuplicateParameterTypes()));
    EXPECT_FALSE(MyEvent<>().HasDuplicateParameterTypes());
}

TEST(EventBus, DeliversByTypeAndRefusesChangesDuringAPublish) {
    test::TestApp app;
    int total = 0;
    const auto add = EventBus::MakeListener<int>([&](int amount) { total += amount; });
    // A null listener is ignored. The double subscription turns 1 into 2, the float reaches no int
    // listener, and one unsubscription leaves one delivery of 10: 12.
    EventBus::Subscribe<int>(nullptr);
    EventBus::Subscribe(add);
    EventBus::Subscribe(add);
    EventBus::Publish(1);
    EventBus::Publish(5.f);
    EventBus::Unsubscribe(add);
    EventBus::Publish(10);
    EXPECT_EQ(total, 12);

    EventBus::Subscribe(EventBus::MakeListener<int>([&](int) { EventBus::Unsubscribe(add); }));
    EXPECT_THROW(EventBus::Publish(0), std::logic_error);
}

TEST(SceneSingleton, OutlivesItsDuplicatesAndIsReplacedWhenGone) {
    struct Lamp : GenericSingletonClass<Lamp> {};
    test::TestApp app;
    EXPECT_FALSE(Lamp::Instance());
    const auto first = SceneObject::Create("First").AddComponent<Lamp>();
    // An inactive object still counts as the instance.
    first->Object().SetActive(false);
    EXPECT_EQ(Lamp::Instance(), first);

    SceneObject::Create("Duplicate").AddComponent<Lamp>()->Object().DestroyNow();
    const auto heir = SceneObject::Create("Heir").AddComponent<Lamp>();
    app.Step();
    // Asserted, since `first` is dereferenced below. The later Lamp has neither displaced it nor
    // been removed, and takes over once it is destroyed.
    ASSERT_TRUE(first);
    EXPECT_EQ(Lamp::Instance(), first);
    first->Object().DestroyNow();
    EXPECT_EQ(Lamp::Instance(), heir);
}

}  // namespace
}  // namespace Varnholt
