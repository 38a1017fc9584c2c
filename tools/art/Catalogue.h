#pragma once
// The placeholder pictures and sounds the generator knows how to make.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace art {

struct Picture {
    std::string name;    // file name as the game names it ("res/x.png" for a path name)
    std::string folder;  // folder below the resource root it is written to
    int width = 0;       // 0: the largest size the layouts give it
    int height = 0;
    std::function<void(Canvas&)> draw;
};

class Pictures {
public:
    // Size 0 × 0 takes the size from the layouts.
    void add(const std::string& name, const std::string& folder, int w, int h, std::function<void(Canvas&)> draw);
    void add(const std::string& name, const std::string& folder, std::function<void(Canvas&)> draw) {
        add(name, folder, 0, 0, std::move(draw));
    }
    const Picture* find(const std::string& name) const;
    const std::vector<Picture>& all() const { return list_; }

private:
    std::vector<Picture> list_;
    std::map<std::string, std::size_t> index_;
};

// Mono 16-bit samples and the rate they are meant for.
struct Samples {
    int rate = 22050;
    std::vector<float> data;  // -1 … 1
};

struct Sound {
    std::string name;
    std::string folder;
    std::function<Samples()> make;
};

void interfacePictures(Pictures& p);  // play screen, overlays, scenes, icons
void itemPictures(Pictures& p);       // the items and their close-ups
void roomPictures(Pictures& p);       // the room views, their objects and clue pictures
std::vector<Sound> sounds();

// A flat placeholder for a picture the catalogue does not know: a colour
// from its name and the name written on it.
void genericPicture(Canvas& c, const std::string& name);
// A short blip for a sound the catalogue does not know.
Samples genericSound(const std::string& name);

}  // namespace art
