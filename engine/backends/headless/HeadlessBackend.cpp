#include "engine/backends/headless/HeadlessServices.h"

namespace engine {
namespace {

// The harness types into the text box directly; there is no keyboard to raise.
class NoKeyboard final : public TextInputService {
public:
    void beginEditing() override {}
    void endEditing() override {}
};

class HeadlessBackend final : public Backend {
public:
    ImageService& images() override { return images_; }
    TextService& text() override { return text_; }
    AudioDevice& audio() override { return audio_; }
    TextInputService& textInput() override { return keyboard_; }
    Renderer* renderer() override { return nullptr; }

private:
    headless::ImageSizes images_;
    headless::FontText text_;
    headless::SilentAudio audio_;
    NoKeyboard keyboard_;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
