// Draws the skins that come with Lentix: for each, its INI file and main.bmp, over.bmp,
// knob.bmp and shade.bmp, into <skins folder>/<skin name>. Each design lives in skins/.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "layout.h"
#include "skins/birch.h"
#include "skins/cairn.h"
#include "skins/fathom.h"
#include "skins/rdx6g.h"

namespace {

// Gathers each skin's layout, INI text and painted pictures, then writes them out one skin at a
// time. main() builds the designs in memory before the first write, and write() names both the
// folder and the INI file after text.name, so that name has to be unique and valid as a file name.
struct Design {
    Layout layout;
    SkinText text;
    SkinPictures pictures;
};

bool write(const std::filesystem::path& skins, const Design& d) {
    const std::filesystem::path folder = skins / d.text.name;
    std::error_code error;
    // The error code is not read here, since a folder that could not be made also keeps the INI
    // stream below from opening, which clears ok.
    std::filesystem::create_directories(folder, error);
    bool ok = d.pictures.main.saveBmp((folder / "main.bmp").string());
    // The save stands to the left of && so that it still runs after an earlier one has failed.
    ok = d.pictures.over.saveBmp((folder / "over.bmp").string()) && ok;
    ok = d.pictures.knob.saveBmp((folder / "knob.bmp").string()) && ok;
    ok = d.pictures.shade.saveBmp((folder / "shade.bmp").string()) && ok;
    std::ofstream ini(folder / (d.text.name + ".ini"), std::ios::binary);
    ini << iniText(d.layout, d.text);
    ok = static_cast<bool>(ini) && ok;
    if (!ok) std::fprintf(stderr, "could not write the skin into %s\n", folder.string().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <skins folder>\n", argv[0]);
        return 2;
    }
    const Design designs[] = {
        {rdx6gLayout(), rdx6gText(), paintRdx6g()},
        {birchLayout(), birchText(), paintBirch()},
        {fathomLayout(), fathomText(), paintFathom()},
        {cairnLayout(), cairnText(), paintCairn()},
    };
    bool ok = true;
    // A skin that fails does not stop the ones after it, but it makes the exit code 1.
    for (const Design& d : designs) ok = write(argv[1], d) && ok;
    return ok ? 0 : 1;
}
