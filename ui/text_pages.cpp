/*
 * Shows a text file page by page over the about backdrop. It reads only as many lines as fit on
 * one page, then waits for the player to turn it. Each page set is a table of pictures tagged with
 * page numbers and positioned relative to the screen centre. picturesOf selects the table, and
 * drawPage draws the matching pictures before the black body text. A page-turn sound plays after
 * each turned page, and closing the window stops the reader between pages.
 */
#include "ui/text_pages.h"

#include "ui/frame_renderer.h"
#include "ui/front_end_text.h"
#include "ui/game_screen.h"
#include "ui/screen_input.h"

#include <span>
#include <string>
#include <vector>

namespace {

constexpr int textLeft = -220;

struct PagePicture {
    int page;
    // A pointer to member lets the constexpr tables name pictures without a GameScreen; it is
    // resolved against game.pictures in drawPage.
    media::Image SetupPictures::*image;
    int dx, dy;
    // Only a few background photos set a lower opacity; the rest are drawn opaque.
    float opacity = 1.0f;
};

constexpr PagePicture aboutPictures[] = {
    {2, &SetupPictures::photo11, -390, 0},
    {2, &SetupPictures::photo12, 250, 0},
};

constexpr PagePicture backgroundPictures[] = {
    {1, &SetupPictures::photo1, -390, -210},        {2, &SetupPictures::photo2, -390, -210},
    {2, &SetupPictures::photo3, 250, 100},          {3, &SetupPictures::photo5, -390, -225},
    {3, &SetupPictures::photo8, -380, -125, 0.85f}, {3, &SetupPictures::photo6, 250, -100},
    {3, &SetupPictures::photo10, 240, 0, 0.85f},    {3, &SetupPictures::photo4, -390, 50},
    {3, &SetupPictures::photo9, -380, 150, 0.85f},
};

constexpr PagePicture racesPictures[] = {
    {1, &SetupPictures::orcWarrior, -390, -170},
    {1, &SetupPictures::orcRider, 250, -170},
    {1, &SetupPictures::shadowRizuCommander, 250, 70},
    {1, &SetupPictures::shadowRizuShield, -310, 180},
    {2, &SetupPictures::elfRider, -390, -170},
    {2, &SetupPictures::elfWarrior, 250, -170},
    {2, &SetupPictures::imrythShield, -310, 180},
    {3, &SetupPictures::savantorRider, -399, -270},
    {3, &SetupPictures::savantorShield, -310, -15},
    {4, &SetupPictures::heredachWarrior, -390, -100},
    {4, &SetupPictures::morgalionWarrior, 250, -180},
    {4, &SetupPictures::heredachShield, -310, 145},
    {4, &SetupPictures::morgalionShield, -310, 80},
    {5, &SetupPictures::rovaniumRider, -390, -200},
    {5, &SetupPictures::rovaniumWarrior, 250, -170},
    {5, &SetupPictures::rovaniumShield, -310, -35},
};

std::span<const PagePicture> picturesOf(PageSet set) {
    switch (set) {
    case PageSet::About:
        return aboutPictures;
    case PageSet::Background:
        return backgroundPictures;
    case PageSet::Races:
        return racesPictures;
    }
    // Reached only for a value outside the three enumerators, which then gets no pictures.
    return {};
}

void drawPage(GameScreen& game, const std::vector<std::string>& lines, int page,
              std::span<const PagePicture> pictures) {
    media::Media& m = game.media;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    m.cls();
    game.mainMenu.drawBackground(m, cx, cy, game.gameSetup.xRes);
    game.mainMenu.drawTitle(m, cx, cy);
    drawCredit(game);
    m.drawImage(game.pictures.aboutBackground, static_cast<float>(cx - 235),
                static_cast<float>(cy - 250), 0);
    for (const PagePicture& picture : pictures) {
        // Pictures tagged with other pages are skipped, so a page number beyond the table shows
        // text alone.
        if (picture.page != page) continue;
        m.setAlpha(picture.opacity);
        m.drawImage(game.pictures.*picture.image, static_cast<float>(cx + picture.dx),
                    static_cast<float>(cy + picture.dy), 0);
    }
    // The alpha is reset after the pictures so that the text is never drawn at a picture's
    // opacity.
    m.setAlpha(1.0f);
    selectFont(game, game.fonts.body);
    m.setColour(0, 0, 0);
    int y = cy + textPageTop;
    for (const std::string& line : lines) {
        m.drawText(line, static_cast<float>(cx + textLeft), static_cast<float>(y));
        y += textLineHeight;
    }
    m.setColour(255, 255, 255);
}

// Shows the page until the player turns it; false when the window closed.
bool showPageUntilTurned(GameScreen& game, const std::vector<std::string>& lines, int page,
                         std::span<const PagePicture> pictures) {
    using namespace media::key;
    media::Media& m = game.media;
    ScreenInput input(m);
    for (;;) {
        drawPage(game, lines, page, pictures);
        m.flip(-1);
        const bool turned = input.leftClicked() || input.keyDown(enter) || input.keyDown(space) ||
                            input.keyDown(right) || input.joystickButtonDown(0);
        // Buffered keys are discarded each frame after polling, so keys typed while reading do not
        // pile up.
        m.flushKeys();
        // The close check comes first, so closing the window wins over a turn in the same frame
        // and skips the page-turn sound.
        if (m.closeRequested()) return false;
        if (turned) break;
    }
    m.playSound(game.pictures.pageTurnSound);
    return true;
}

} // namespace

int linesPerPage(int firstLineY) {
    // A first line already on or below the bottom row still gets one line.
    if (firstLineY >= textPageBottomRow) return 1;
    // Lines at firstLineY + k * 17 while that is above the bottom row.
    return (textPageBottomRow - firstLineY + textLineHeight - 1) / textLineHeight;
}

void showTextPages(GameScreen& game, std::string_view fileName, PageSet set) {
    media::Media& m = game.media;
    // If the name is missing or is not a regular file, nothing is shown and no sound plays.
    if (m.fileType(fileName) != media::FileType::File) return;
    auto file = m.readFile(fileName);
    if (!file) return;
    const std::span<const PagePicture> pictures = picturesOf(set);
    const int perPage = linesPerPage(game.screenCentreY + textPageTop);
    std::vector<std::string> lines;
    int page = 1;
    // Pages are read as they are shown, so a huge file costs one page of
    // memory.
    while (!file->eof()) {
        lines.push_back(file->readLine());
        // A page is shown only once it is full; a shorter tail waits for the end of the file.
        if (static_cast<int>(lines.size()) < perPage) continue;
        // The window closed, so the rest of the file is not read.
        if (!showPageUntilTurned(game, lines, page, pictures)) return;
        lines.clear();
        ++page;
    }
    // This shows the leftover lines. An empty file still shows one blank page, but a file that
    // ended exactly on a full page adds no empty page.
    if (!lines.empty() || page == 1) showPageUntilTurned(game, lines, page, pictures);
}

void showTextPages(GameScreen& game, std::string_view fileName) {
    showTextPages(game, fileName, PageSet::About);
}

void showInstructions(GameScreen& game, std::string_view first, std::string_view second) {
    showTextPages(game, first, PageSet::Background);
    // Stops before the second file when the first was left by closing the window.
    if (game.media.closeRequested()) return;
    showTextPages(game, second, PageSet::Races);
}
