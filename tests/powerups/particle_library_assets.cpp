// The shipped effect files as the catalogue loads them.
#include <set>
#include <string>
#include <tuple>

#include "tests/powerups/ParticleLibraryFixture.h"

namespace {

using particlelibrary::ParticleLibraryFixture;

class ParticleLibraryAssets : public ParticleLibraryFixture {};

bool IsEffectFile(const std::string& file) { return file.rfind("particle/", 0) == 0; }

// A missing file, a typo in a particle name or a wrong picture path leaves
// an effect that silently shows nothing (or grey squares) on the board.
TEST_F(ParticleLibraryAssets, EveryEffectLoadsFromItsFileWithItsOwnPictures) {
    int effects = 0;
    for (const std::string& file : library().templateFiles()) {
        if (!IsEffectFile(file)) continue;  // "play/" layouts are the board models' own files
        SCOPED_TRACE(file);
        ++effects;
        const ParticleLibrary::Template* effect = library().getTemplate(file);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->loaded);
        ASSERT_TRUE(effect->timeline);
        EXPECT_GT(effect->timeline->getDuration(), 0);
        int systems = 0;
        forEachSystem(effect->node.get(), [&](engine::ParticleSystem& system) {
            ++systems;
            EXPECT_TRUE(system.isLoaded()) << system.getFile();
            ASSERT_TRUE(system.getPicture()) << system.getFile();
            EXPECT_TRUE(system.getPicture()->getTexture()->getPath().ends_with(system.getSettings().texture))
                << system.getFile();
        });
        EXPECT_GT(systems, 0);
    }
    EXPECT_EQ(effects, 93);
    for (const auto& system : {library().cloneDiscoRay(), library().cloneDiscoCellPoint(), library().cloneBonusTrail(),
                               library().createRocketTrail()}) {
        EXPECT_TRUE(system->isLoaded()) << system->getFile();
    }
    EXPECT_EQ(logsMentioning("particle"), 0) << logs.front();
}

// Colour families copied from one recipe would make every colour's burst
// look the same; each colour's shards must carry their own tint.
TEST_F(ParticleLibraryAssets, ColourFamiliesAreTintedPerColour) {
    const char* const families[][6] = {
        {"particle/solidYellow.csb", "particle/solidRed.csb", "particle/solidBlue.csb", "particle/solidGreen.csb",
         "particle/solidPurple.csb", "particle/solidOrange.csb"},
        {"particle/balloon1.csb", "particle/balloon2.csb", "particle/balloon3.csb", "particle/balloon4.csb",
         "particle/balloon5.csb", "particle/balloon6.csb"},
        {"particle/potionyellow.csb", "particle/potionred.csb", "particle/potionblue.csb", "particle/potiongreen.csb",
         "particle/potionpurple.csb", "particle/potionorange.csb"},
    };
    for (const auto& family : families) {
        std::set<std::tuple<float, float, float>> tints;
        for (const char* file : family) {
            SCOPED_TRACE(file);
            const ParticleLibrary::Template* effect = library().getTemplate(file);
            ASSERT_NE(effect, nullptr);
            std::set<std::tuple<float, float, float>> own;
            forEachSystem(effect->node.get(), [&](engine::ParticleSystem& system) {
                const auto& c = system.getSettings().startColor;
                own.insert({c.r.value, c.g.value, c.b.value});
            });
            tints.insert(own.begin(), own.end());
        }
        // Shared layers (flash, dust) may repeat; the coloured ones may not.
        EXPECT_GE(tints.size(), 6u);
    }
}

}  // namespace
