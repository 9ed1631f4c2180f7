/*
 * Drives particle systems through simulated time and checks how many particles live and where they
 * are. The systems come from a small helper or from named resources; run() advances the clock, and
 * the sprites a system hands out show its extent. With a fixed rate, life and speed, counts and
 * heights follow from the elapsed seconds alone.
 */
#include "platform/scene/particle_system.h"

#include "platform/scene/scenes.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

struct ParticleSystemTest : RuntimeTest {
    // Ten particles a second that live for two and rise a unit a second.
    static ParticleSystem& riser(ObjectRef parent = {}) {
        ParticleSystem& system = GameObject::create("riser", parent).add<ParticleSystem>();
        system.settings = {.rate = 10, .velocity = Vector3::up, .life = {2, 2}};
        // Left stopped, so that time counts from the play() in the test.
        system.stop();
        return system;
    }
    static Bounds extent(const ParticleSystem& system) {
        std::vector<ParticleSystem::Sprite> sprites;
        system.collect(sprites);
        Bounds bounds;
        for (const auto& sprite : sprites) bounds.include(sprite.position);
        return bounds;
    }
};

TEST_F(ParticleSystemTest, PauseFreezesStopLetsTheLivingFinishAndBothReachChildren) {
    ParticleSystem &parent = riser(), &child = riser(parent.object());
    parent.play();
    // 1.05 s at ten a second gives 10 particles; the extra 0.05 keeps the count off the edge of a
    // step.
    run(1.05f);
    EXPECT_EQ(child.particleCount(), 10);

    const float top = extent(child).max.y;
    parent.pause();
    run(5);
    EXPECT_EQ(extent(child).max.y, top);

    parent.play();
    parent.stop(Children::Excluded);
    // At 1.55 s of play the child has emitted 15, while the parent keeps the 10 it had: none has
    // reached its two seconds yet.
    run(0.5f);
    EXPECT_EQ(parent.particleCount(), 10);
    EXPECT_EQ(child.particleCount(), 15);
    run(2);
    EXPECT_EQ(parent.particleCount(), 0);
    parent.clear();
    EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PrewarmSpeedAndEmitting) {
    ParticleSystem& system = riser();
    system.prewarm = true;
    system.play();
    // Prewarming starts in the steady state: 10 a second times 2 s of life.
    EXPECT_NEAR(system.particleCount(), 20, 1);

    system.emitting = false;
    system.simulationSpeed = 4;
    // A quarter second at speed 4 is one simulated second. The older half dies, and the youngest
    // survivor has risen about one unit.
    run(0.25f);
    EXPECT_NEAR(system.particleCount(), 10, 1);
    EXPECT_NEAR(extent(system).min.y, 1.1f, 0.05f);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleSystemTest, SmokeGoesAwayByItselfAndTheOtherEffectsStay) {
    const ObjectRef smoke = Resources::instantiate("Smoke");
    const ObjectRef portal = Resources::instantiate("PortalParticlesV4");
    run(0.5f);
    EXPECT_GT(smoke->get<ParticleSystem>()->particleCount(), 10);
    run(2);
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(smoke);
    EXPECT_THAT(extent(*portal->get<ParticleSystem>()).extents(), IsNear(Vector3{4.3f, 1, 4.3f}, 0.7f));

    for (const std::string variant : {"", "Level6", "Level8", "Level18"}) {
        const ObjectRef sparks = Resources::instantiate("PParticlesLaserHit" + variant);
        run(2);
        EXPECT_GT(sparks->get<ParticleSystem>()->particleCount(), 0) << variant;
    }
}

}  // namespace
}  // namespace vellaro
