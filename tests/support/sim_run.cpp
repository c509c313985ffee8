#include "support/sim_run.h"

#include <algorithm>
#include <filesystem>

#include "forms/form.h"
#include "forms/path_text.h"

namespace testing_support {

namespace fs = std::filesystem;

TestSkin::TestSkin() : main(40, 30, forms::rgb(50, 60, 70)), over(40, 30, forms::rgb(250, 200, 0)),
                       knob(3, 4, forms::rgb(9, 9, 9)), shade(20, 10, forms::rgb(70, 60, 50)) {
    const forms::Colour magenta = forms::rgb(255, 0, 255);
    for (forms::Image* picture : {&main, &over, &shade}) {
        picture->setPixel(0, 0, magenta);
        picture->setPixel(picture->width() - 1, 0, magenta);
    }
    sections_ = {
        {"Skin Info", {{"SkinName", "Test"}, {"SkinVersion", "2.0"}, {"SkinAuthor", "Tester"}, {"SkinNotes", "For tests"}}},
        {"Window", {{"NormalSize", "40,30"}, {"ShadeSize", "20,10"}}},
        {"Image Files", {{"Main", "main.bmp"}, {"Over", "over.bmp"}, {"Slider", "knob.bmp"}, {"Shade", "shade.bmp"}}},
        {"Colors", {{"TransColor", "255,0,255"}, {"Panel", "1,2,3"}, {"Ink", "200,210,220"}}},
        {"Fonts", {{"Small", "Test Face,9,Ink"}}},
        {"General",
         {{"Exit", "30,1,9,5,0,Panel,Exit"},
          {"Minimize", "20,1,9,5,0,Panel,Minimize"},
          {"Shade", "10,1,9,5,0,Panel,Shade"},
          {"Move", "0,1,9,5,0,Panel,Move"},
          {"ZoomArea", "1,7,15,11,Panel,View"},
          {"MouseX", "17,7,10,4,0,Panel,Small"},
          {"MouseY", "17,12,10,4,1,Panel,Small"},
          {"Zoom", "28,7,10,4,0,Panel,Small"},
          {"Color", "28,12,5,5,Panel,Swatch"},
          {"cHTML", "17,17,10,4,0,Panel,Small"},
          {"cRed", "1,19,5,4,0,Panel,Small"},
          {"cGreen", "7,19,5,4,0,Panel,Small"},
          {"cBlue", "13,19,5,4,0,Panel,Small"},
          {"Grid", "1,25,9,4,0,Panel,Grid"},
          {"OnTop", "11,25,9,4,0,Panel,On top"},
          {"Slider", "20,25,10,0,0,0,0,0,3,4"}}},
    };
}

void TestSkin::set(const std::string& section, const std::string& key, const char* value) {
    for (auto& [name, keys] : sections_) {
        if (name != section) continue;
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it->first != key) continue;
            if (value) it->second = value;
            else keys.erase(it);
            return;
        }
        if (value) keys.emplace_back(key, value);
        return;
    }
    if (value) sections_.push_back({section, {{key, value}}});
}

void TestSkin::write(const std::string& folder, const std::string& file) const {
    std::string ini;
    for (const auto& [name, keys] : sections_) {
        ini += "[" + name + "]\r\n";
        for (const auto& [key, value] : keys) ini += key + "=" + value + "\r\n";
        ini += "\r\n";
    }
    const fs::path at = forms::pathOf(folder);
    writeFile(at / forms::pathOf(file), ini);
    writeBmp(at / "main.bmp", main);
    writeBmp(at / "over.bmp", over);
    writeBmp(at / "knob.bmp", knob);
    writeBmp(at / "shade.bmp", shade);
}

std::vector<std::string> stackOf(const sim::Windows& wm, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : wm.stack())
        if (std::find(names.begin(), names.end(), n) != names.end()) out.push_back(n);
    return out;
}

SimRun::SimRun() : sim_(folder_.path()) {
    sim_.desktop.addScreen({0, 0, 640, 480}, forms::rgb(10, 20, 30));
    app_ = std::make_unique<Lentix>(sim_.services, sim_.files);
    sim_.attach(app_->frmMain);
    sim_.attach(app_->frmShade);
}

std::string SimRun::builtInSkinFolder() const { return (fs::path(folder_.path()) / "Skins" / "Rdx6g").string(); }

void SimRun::installDefaultSkin() {
    fs::create_directories(builtInSkinFolder());
    fs::copy(fs::path(LENTIX_SKINS_DIR) / "Rdx6g", builtInSkinFolder(), fs::copy_options::recursive);
}

bool SimRun::start() {
    try {
        forms::runStartupForm(app_->frmMain);
    } catch (const sim::ProgramEnded&) {
        return true;
    }
    return false;
}

}  // namespace testing_support
