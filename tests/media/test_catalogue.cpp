/*
 * Checks the asset catalogue's lookup rules. The first bytes registered under a name stay, and a
 * later add under the same name returns false. A lookup needs the "incbin::" prefix, in any letter
 * case, followed by the exact name. The pointer comparison shows that the catalogue refers to the
 * caller's bytes rather than holding a copy of them.
 */
#include "media/asset_catalogue.h"

#include <gtest/gtest.h>

#include <array>

namespace media {
namespace {

const std::array<std::uint8_t, 3> first{1, 2, 3};
const std::array<std::uint8_t, 2> second{9, 9};

TEST(AssetCatalogue, FirstRegistrationStands) {
    AssetCatalogue catalogue;
    EXPECT_TRUE(catalogue.add("Imryth.png", first));
    EXPECT_FALSE(catalogue.add("Imryth.png", second));
    EXPECT_EQ(catalogue.size(), 1u);
    const auto found = catalogue.find("incbin::Imryth.png");
    ASSERT_TRUE(found);
    // The address matches, so the catalogue points at the registered array and that array must
    // outlive the catalogue.
    EXPECT_EQ(found->data(), first.data());
    EXPECT_EQ(found->size(), first.size());
}

TEST(AssetCatalogue, PrefixMatchesInAnyCaseButNamesDoNot) {
    AssetCatalogue catalogue;
    catalogue.add("elfWarrior.png", first);
    for (const char* name :
         {"incbin::elfWarrior.png", "Incbin::elfWarrior.png", "INCBIN::elfWarrior.png"}) {
        EXPECT_TRUE(catalogue.find(name)) << name;
    }
    // These fail because the name's case differs, the name is unknown, the prefix is missing or
    // has one colon, nothing follows the prefix, or the string is empty.
    for (const char* name : {"incbin::elfwarrior.png", "incbin::missing.png", "elfWarrior.png",
                             "incbin:elfWarrior.png", "incbin::", ""}) {
        EXPECT_FALSE(catalogue.find(name)) << name;
    }
}

TEST(AssetCatalogue, EmbeddedNamesAreThoseWithThePrefix) {
    EXPECT_TRUE(AssetCatalogue::isEmbeddedName("InCbIn::x"));
    EXPECT_FALSE(AssetCatalogue::isEmbeddedName("incbin:"));
    EXPECT_FALSE(AssetCatalogue::isEmbeddedName("data/incbin::x"));
}

} // namespace
} // namespace media
