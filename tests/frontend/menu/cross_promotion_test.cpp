/*
 * Runs Menu::loadURLsFromServer against a loopback server and checks what it requests, which
 * pictures end up on three images and what is kept on disk. The constructor serves three pictures
 * and the settings that name them; a test then changes the replies, calls visit() and compares the
 * returned paths and the widths. The cache folder, PlayerSave::current and the Publisher links
 * carry over from one visit to the next within a test, so the order of the visits matters.
 */
#include "frontend/menu/cross_promotion.h"

#include <fmt/core.h>

#include <thread>
#include <utility>

#include "frontend/publisher.h"
#include "platform/core/files.h"
#include "platform/render/pictures.h"
#include "platform/ui/image.h"
#include "tests/support/loopback_server.h"
#include "tests/support/menu_test.h"

namespace vellaro {
namespace {

using ::testing::ElementsAre;

// Each picture is told from the others by its width.
class CrossPromotionTest : public MenuTest {
protected:
    // Widths 11, 12 and 13 stand for the front, end and ad picture, in the order of the images
    // that visit() passes.
    CrossPromotionTest() {
        servePicture("/a.png", 11);
        servePicture("/b.png", 12);
        servePicture("/c.png", 13);
        serveSettings();
    }
    ~CrossPromotionTest() override { Publisher::crossPromoUrl = usualUrl; }

    void servePicture(const char* path, int width, int height = 4) {
        const Bytes file = Pictures::encodePng(*Pictures::filled(width, height, {}));
        server.serve(path, {file.begin(), file.end()});
    }

    // The defaults describe the usual state, so a test names just what it changes. The picture
    // names are relative to the server's address. No visit is expected to ask for the "none" of
    // image-promo.
    void serveSettings(const char* endPicture = "b.png", const char* startLink = "https://example.com/start") {
        server.serve("/config.yaml", fmt::format(R"(url-start-googleplay: "{}"
url-end-googleplay: "market://details?id=end"
image-promo: "none"
image-frontscreen: "a.png"
image-endscreen: "{}"
image-ad: "c.png"
)",
                                                 startLink, endPicture));
    }

    // Runs the routine on three new images to its end, and gives the paths that it asked for.
    std::vector<std::string> visit() {
        Routine routine = Menu::loadURLsFromServer({image(0), image(1), image(2)});
        // The download needs time outside this thread, so each round yields and steps a frame
        // before the routine is resumed. There is no limit on the rounds: a routine that never
        // finishes would hang the test.
        for (routine.resume(); !routine.done(); routine.resume()) {
            std::this_thread::yield();
            step();
        }
        // Takes the paths out of the server, so that the next visit reports its own requests
        // alone.
        return server.takeRequests();
    }

    Image& image(int index) {
        // A new object for each visit, so a width can't be left over from the visit before. An
        // image that was given no sprite counts as 0 in widths().
        images[index] = GameObject::create("image").add<Image>();
        return *images[index];
    }

    std::vector<float> widths() const {
        std::vector<float> result;
        for (const auto& each : images) result.push_back(each->sprite ? each->sprite->size().x : 0);
        return result;
    }

    static std::string cached(const char* file) { return Files::join(Device::dataFolder + "/crossPromo", file); }

    LoopbackServer server;
    // Must stay below server: members are initialised in the order of declaration, and this line
    // already asks the server for its address. It also keeps the old address for the destructor to
    // put back.
    std::string usualUrl = std::exchange(Publisher::crossPromoUrl, server.url("/"));
    Handle<Image> images[3];
};

TEST_F(CrossPromotionTest, OnlyWhatIsNewOrMissingIsDownloaded) {
    EXPECT_THAT(visit(), ElementsAre("/config.yaml", "/a.png", "/b.png", "/c.png"));
    EXPECT_THAT(widths(), ElementsAre(11, 12, 13));
    EXPECT_THAT(visit(), ElementsAre("/config.yaml"));
    EXPECT_THAT(widths(), ElementsAre(11, 12, 13));

    servePicture("/d.png", 14);
    serveSettings("d.png");
    EXPECT_THAT(visit(), ElementsAre("/config.yaml", "/d.png"));
    // The cached file is named after its role, ad.png, and not after c.png on the server. With the
    // file gone, the unchanged name in the settings is no reason to skip the download.
    Files::remove(cached("ad.png"));
    EXPECT_THAT(visit(), ElementsAre("/config.yaml", "/c.png"));
    EXPECT_THAT(widths(), ElementsAre(11, 14, 13));
}

TEST_F(CrossPromotionTest, TheMenuShowsTheCacheAtOnceWhateverTheServerDoes) {
    visit();
    // With the link emptied and the server sending nothing of use, the picture and the link below
    // can only come from what the first visit stored.
    Publisher::moreGamesStart = "";
    server.serveRaw("/config.yaml", "");
    enter("MainMenu");
    EXPECT_EQ(GameObject::find("moreGameFront")->get<Image>()->sprite->size().x, 11);
    tap("moreGameFront");
    EXPECT_THAT(opened, ElementsAre("https://example.com/start"));
}

TEST_F(CrossPromotionTest, WithoutSettingsNothingChanges) {
    const std::string link = Publisher::moreGamesStart;
    server.serve("/config.yaml", "", 500);
    EXPECT_THAT(visit(), ElementsAre("/config.yaml"));
    EXPECT_THAT(log, ::testing::Not(::testing::Contains(::testing::HasSubstr("cant load"))));
    // Settings with one key alone are not taken over in part: c.png is not requested, the link
    // stays and no yaml.yaml is written.
    server.serve("/config.yaml", "image-ad: \"c.png\"\n");
    EXPECT_THAT(visit(), ElementsAre("/config.yaml"));
    EXPECT_EQ(Publisher::moreGamesStart, link);
    EXPECT_FALSE(Files::exists(cached("yaml.yaml")));
}

TEST_F(CrossPromotionTest, ABadPictureLeavesTheOldOneAndIsTriedAgain) {
    visit();
    server.serve("/text.png", "not a picture");
    // 5 << 20 is 5242880 bytes, which makes this one fail by its size as well as by its content.
    server.serve("/heavy.png", std::string(5 << 20, 'x'));
    servePicture("/wide.png", 2100, 2100);
    for (const char* name : {"missing.png", "text.png", "heavy.png", "wide.png"}) {
        SCOPED_TRACE(name);
        serveSettings(name);
        EXPECT_THAT(visit(), ElementsAre("/config.yaml", std::string("/") + name));
        EXPECT_THAT(widths(), ElementsAre(11, 12, 13));
        // The remembered address stays at the last picture that worked. If it moved on to the
        // failed one, the next visit would have no reason to ask again.
        EXPECT_EQ(PlayerSave::current.lastEndImageURL, server.url("/b.png"));
    }
    EXPECT_EQ(logged("cant load image: "), 4);
    // The settings still name wide.png from the last round, so only the picture behind the name
    // changes, and the next visit picks it up.
    servePicture("/wide.png", 15);
    visit();
    EXPECT_THAT(widths(), ElementsAre(11, 15, 13));
}

TEST_F(CrossPromotionTest, UnsafeLinksAndNamesAreRefused) {
    visit();
    // The first element spells out std::pair because the other braces take their type from it. The
    // names hold a way up a folder or a control character; the links have another scheme, plain
    // http, or a space with more text behind it.
    for (const auto& [name, link] : {std::pair{"../b.png", "file:///etc/passwd"},
                                     {"b\x01.png", "http://example.com/"},
                                     {"x/../b.png", "https://example.com/ --flag"}}) {
        serveSettings(name, link);
        // A refused name leads to no request at all, not even for x/../b.png, which would come
        // down to the b.png that the server has.
        EXPECT_THAT(visit(), ElementsAre("/config.yaml"));
        EXPECT_EQ(Publisher::moreGamesStart, "https://example.com/start");
    }
    EXPECT_EQ(logged("refused the name"), 3);
    // The market: link arrives by the same settings file and is accepted, so https is not the one
    // scheme allowed.
    EXPECT_EQ(Publisher::moreGamesEnd, "market://details?id=end");
}

TEST_F(CrossPromotionTest, ADamagedCacheIsReplaced) {
    visit();
    // The two bytes are an opened quote and a question mark: neither a complete YAML string nor a
    // picture. The other two pictures are intact, so a.png is the single picture fetched again.
    for (const char* file : {"yaml.yaml", "front.png"}) ASSERT_TRUE(Files::replace(cached(file), Bytes{'"', '?'}));
    EXPECT_THAT(visit(), ElementsAre("/config.yaml", "/a.png"));
    EXPECT_THAT(Files::readText(cached("yaml.yaml")).value(), ::testing::HasSubstr("image-ad"));
}

}  // namespace
}  // namespace vellaro
