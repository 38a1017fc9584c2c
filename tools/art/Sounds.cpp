// Short synthesised placeholder sounds for the files the game plays: tones,
// chirps and noise bursts for the effects, small loopable tunes for the music.
#include <cmath>
#include <cstdint>

#include "tools/art/Catalogue.h"

namespace art {
namespace {

// Builds short sounds as arrays of float samples from two sources, pitched waves and filtered
// noise, both shaped by a fading envelope. A Track starts as silence of a fixed length; calls on
// it mix tones and noise into that buffer and can be chained, and done() comes last, bringing down
// the peak and handing over the samples. The tunes are built the same way, from a melody and a
// bass line counted in beats. The catalogue at the end pairs file names with functions that make
// the samples, so nothing is synthesised until such a function is called. Names outside the
// catalogue get a blip whose pitch comes from the name.
constexpr float kPi = 3.14159265f;
constexpr int kRate = 22050;
const std::string kSound = "res/Sound";

enum class Wave { Sine, Square, Triangle, Saw };

// Phase counts whole cycles, not radians, so dropping the integer part gives the place within one
// period: 3.25 becomes 0.25, a quarter of the way through. Sine and triangle swing between -1 and
// 1, square and saw between -0.6 and 0.6, so the same gain gives those two a lower peak.
float osc(Wave w, float phase) {
    const float t = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(2 * kPi * t);
    case Wave::Square: return t < 0.5f ? 0.6f : -0.6f;
    case Wave::Triangle: return 4 * std::fabs(t - 0.5f) - 1;
    case Wave::Saw: return (2 * t - 1) * 0.6f;
    }
    return 0;
}

// A deterministic noise source, so that regenerating gives the same files.
struct Noise {
    std::uint32_t state = 12345;
    float next() {
        // The sequence relies on unsigned 32-bit arithmetic wrapping around. The output takes 16
        // bits above the lowest eight and maps 0..65535 to a value from -1 up to just below 1.
        state = state * 1664525u + 1013904223u;
        return ((state >> 8) & 0xffff) / 32768.0f - 1.0f;
    }
};

class Track {
public:
    // The length is fixed here: 3 seconds at 22050 gives 66150 zero samples. Later calls never
    // extend the buffer, so the track must be long enough for the last sound to end.
    explicit Track(float seconds, int rate = kRate) { s_.rate = rate, s_.data.assign(std::size_t(seconds * rate), 0.0f); }

    // A tone gliding from f0 to f1 with a quick attack and an exponential decay.
    Track& tone(float start, float length, float f0, float f1, float gain, Wave w = Wave::Sine, float decay = 6) {
        float phase = 0;
        const int n = int(length * s_.rate);
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / s_.rate;
            const float f = f0 + (f1 - f0) * (t / length);
            // The phase is summed step by step because the frequency changes during a glide.
            // Working it out as frequency times time would bend the pitch wrongly and could not
            // follow f0 to f1.
            phase += f / s_.rate;
            // Three factors: a 5 ms rise from zero, a decay measured against the whole length, and
            // a 10 ms fall at the end. The first and last avoid clicks at the edges. With decay 6
            // the level near the end is exp(-6), about 0.0025, however long the tone is.
            const float env = std::min(1.0f, t / 0.005f) * std::exp(-decay * t / length) * std::min(1.0f, (length - t) / 0.01f);
            add(start, i, gain * env * osc(w, phase));
        }
        return *this;
    }
    // A note of a tune: a held tone with a soft end.
    Track& note(float start, float length, float freq, float gain, Wave w = Wave::Triangle) {
        // Equal start and end frequencies hold the pitch. Decay 2.5 leaves about 8% of the level
        // before the final fade, against 0.25% for the default of tone().
        return tone(start, length, freq, freq, gain, w, 2.5f);
    }
    // A noise burst, low-passed by `smooth` (0 = white, near 1 = dull).
    Track& noise(float start, float length, float gain, float smooth, float decay = 8, std::uint32_t seed = 7) {
        Noise rnd;
        // The seed replaces the generator's default state. Callers that repeat a burst pass a
        // different seed each time, so the repeats do not sound identical.
        rnd.state = seed;
        float low = 0;
        const int n = int(length * s_.rate);
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / s_.rate;
            // One-pole low-pass: the new value is a blend of the previous output and fresh noise.
            // At smooth 0 the noise passes unchanged; smooth must stay below 1, or the output
            // never leaves zero.
            low = low * smooth + rnd.next() * (1 - smooth);
            const float env = std::min(1.0f, t / 0.003f) * std::exp(-decay * t / length) * std::min(1.0f, (length - t) / 0.01f);
            // Heavy smoothing averages the noise towards zero, so bursts with smooth above 0.5 are
            // raised threefold to make up for the lost level.
            add(start, i, gain * env * low * (smooth > 0.5f ? 3.0f : 1.0f));
        }
        return *this;
    }
    // Overlapping sounds can add up beyond full scale. Scaling the whole track keeps the balance
    // between them, where clipping would distort: a peak of 1.9 halves all samples. Quiet tracks
    // are left as they are, not raised.
    Samples done() {
        float peak = 0;
        for (float v : s_.data) peak = std::max(peak, std::fabs(v));
        if (peak > 0.95f)
            for (float& v : s_.data) v *= 0.95f / peak;
        return s_;
    }

private:
    void add(float start, int i, float v) {
        // Sums into what is already there, which is how layers mix. Samples past the end are
        // dropped, so a sound that runs over is cut off without its fade. The start is in seconds
        // and must not be negative, as it is converted to an unsigned index.
        const std::size_t k = std::size_t(start * s_.rate) + std::size_t(i);
        if (k < s_.data.size()) s_.data[k] += v;
    }
    Samples s_;
};

// Equal temperament around note 69 at 440 Hz: twelve steps double the frequency, so 81 gives 880
// Hz.
float midi(int n) { return 440.0f * std::pow(2.0f, (n - 69) / 12.0f); }

// A loopable tune: melody notes (midi, beats; 0 is a rest) over a bass line,
// `beat` seconds a beat. The length is exactly the melody's, so it loops.
Samples tune(const std::vector<std::pair<int, float>>& melody, const std::vector<int>& bass, float beat, Wave lead) {
    float beats = 0;
    for (const auto& m : melody) beats += m.second;
    // Tunes use 16000 samples a second instead of kRate, which keeps these longer tracks smaller.
    // The title tune has 16 beats of 0.42 s, so it lasts 6.72 s.
    Track t(beats * beat, 16000);
    float at = 0;
    for (const auto& [n, len] : melody) {
        // A note sounds for 95% of its slot, so its fade is over before the next one starts. A
        // rest adds no sound but still moves the time on below.
        if (n > 0) t.note(at * beat, len * beat * 0.95f, midi(n), 0.32f, lead);
        at += len;
    }
    // Bass notes share the tune equally whatever their number: 16 beats over 4 notes give 4 beats
    // each, while the 8 beats of bgm_maguro.mp3 give 2. The bass list must not be empty.
    const float barBeats = beats / float(bass.size());
    for (std::size_t i = 0; i < bass.size(); ++i) t.note(i * barBeats * beat, barBeats * beat * 0.98f, midi(bass[i]), 0.22f, Wave::Sine);
    return t.done();
}

}  // namespace

// The pitch comes from a hash of the name, so a name gives the same sound on each run. The glide
// starts between 400 and 999 Hz and ends between 300 and 799 Hz.
Samples genericSound(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ std::uint8_t(ch)) * 16777619u;
    return Track(0.2f).tone(0, 0.18f, 400.0f + (h % 600), 300.0f + (h % 500), 0.6f).done();
}

// Names should be unique here: no check is made while the list is built, and the lookup in main()
// takes the first match.
std::vector<Sound> sounds() {
    std::vector<Sound> list;
    // Stores the maker without running it, so listing the names costs no synthesis.
    auto add = [&](const std::string& name, std::function<Samples()> make) { list.push_back(Sound{name, kSound, std::move(make)}); };

    // ---- music -------------------------------------------------------------------
    add("bgm_title.mp3", [] {
        return tune({{72, 1}, {76, 1}, {79, 2}, {77, 1}, {76, 1}, {74, 2}, {72, 1}, {74, 1}, {76, 1}, {72, 1}, {71, 2}, {0, 2}},
                    {48, 53, 55, 48}, 0.42f, Wave::Triangle);
    });
    add("bgm_game.m4a", [] {
        return tune({{69, 1}, {72, 1}, {76, 1}, {72, 1}, {74, 1}, {77, 1}, {76, 2}, {72, 1}, {71, 1}, {69, 1}, {71, 1}, {72, 2}, {0, 2}},
                    {45, 50, 52, 45}, 0.38f, Wave::Sine);
    });
    add("bgm_maguro.mp3", [] {
        return tune({{76, 0.5f}, {76, 0.5f}, {79, 0.5f}, {76, 0.5f}, {81, 1}, {79, 1}, {76, 0.5f}, {74, 0.5f}, {72, 1}, {74, 1}, {0, 1}},
                    {52, 48, 50, 55}, 0.3f, Wave::Square);
    });
    add("stageclear.mp3", [] {
        Track t(3.0f);
        const int notes[] = {72, 76, 79, 84};
        // The four notes enter 0.18 s apart, then the same four sound together from 0.8 s to 2.9
        // s, just inside the 3 s track.
        for (int i = 0; i < 4; ++i) t.tone(i * 0.18f, 0.5f, midi(notes[i]), midi(notes[i]), 0.3f, Wave::Square, 3);
        for (int n : {72, 76, 79, 84}) t.tone(0.8f, 2.1f, midi(n), midi(n), 0.16f, Wave::Triangle, 2.5f);
        return t.done();
    });
    add("gull.mp3", [] {  // played as music by the ending: a loop of gull cries
        Track t(2.4f);
        // Long cries start at 0.1, 0.85 and 1.6 s, and the shorter ones below fall between them.
        // The last ends at 2.2 s, leaving a short silence before the loop restarts.
        for (int i = 0; i < 3; ++i) t.tone(0.1f + i * 0.75f, 0.35f, 1700, 1100, 0.45f, Wave::Saw, 3);
        for (int i = 0; i < 3; ++i) t.tone(0.5f + i * 0.75f, 0.2f, 1500, 1200, 0.3f, Wave::Saw, 4);
        return t.done();
    });

    // ---- effects -----------------------------------------------------------------
    add("clap.m4a", [] {
        Track t(0.6f);
        // Bursts of 0.08 s start 0.11 s apart, so there is a gap between claps. Seeds 11 to 15
        // make them differ.
        for (int i = 0; i < 5; ++i) t.noise(i * 0.11f, 0.08f, 0.7f, 0.2f, 10, 11 + i);
        return t.done();
    });
    add("paper-take2.mp3", [] { return Track(0.3f).noise(0, 0.28f, 0.5f, 0.1f, 3).done(); });
    add("paper-round1.mp3", [] {
        Track t(0.45f);
        // Each burst lasts 0.07 s but the next starts after 0.06 s, so the fade of one overlaps
        // the rise of the next and the crackle does not break up.
        for (int i = 0; i < 6; ++i) t.noise(i * 0.06f, 0.07f, 0.5f, 0.15f, 6, 3 + i);
        return t.done();
    });
    // Smooth 0.6 is over the 0.5 limit in noise(), so this burst gets the threefold lift and,
    // together with the tone, may need the scaling in done().
    add("collision.mp3", [] { return Track(0.25f).tone(0, 0.22f, 160, 60, 0.8f, Wave::Sine, 7).noise(0, 0.08f, 0.4f, 0.6f).done(); });
    add("bird.mp3", [] {
        Track t(0.5f);
        for (int i = 0; i < 3; ++i) t.tone(i * 0.14f, 0.1f, 3200, 4200, 0.35f, Wave::Sine, 4);
        return t.done();
    });
    add("boat.m4a", [] { return Track(0.6f).tone(0, 0.58f, 180, 175, 0.5f, Wave::Saw, 1.5f).done(); });
    add("cat7.mp3", [] { return Track(0.5f).tone(0, 0.45f, 600, 900, 0.4f, Wave::Saw, 2).tone(0.2f, 0.25f, 900, 500, 0.3f, Wave::Saw, 3).done(); });
    add("hammer.m4a", [] { return Track(0.2f).tone(0, 0.18f, 300, 120, 0.7f, Wave::Square, 9).noise(0, 0.05f, 0.5f, 0.2f).done(); });
    add("maguro.m4a", [] { return Track(0.3f).tone(0, 0.28f, 300, 700, 0.6f, Wave::Sine, 4).done(); });
    add("decision3.mp3", [] { return Track(0.15f).tone(0, 0.14f, 1200, 1200, 0.5f, Wave::Square, 6).done(); });
    add("birdCase_open.m4a", [] { return Track(0.4f).tone(0, 0.38f, 500, 800, 0.3f, Wave::Saw, 2).done(); });
    add("glass-break4.mp3", [] {
        Track t(0.6f);
        t.noise(0, 0.5f, 0.7f, 0.05f, 6);
        for (int i = 0; i < 5; ++i) t.tone(0.03f + i * 0.07f, 0.15f, 3000.0f + i * 400, 2800.0f + i * 400, 0.25f, Wave::Sine, 5);
        return t.done();
    });
    add("addwater_bathTab.m4a", [] { return Track(0.6f).noise(0, 0.58f, 0.6f, 0.85f, 1.5f).done(); });
    add("fishing_finish.mp3", [] {
        Track t(0.5f);
        // Eight 20 ms ticks, 35 ms apart, end by 0.265 s, before the rising tone comes in at 0.3
        // s.
        for (int i = 0; i < 8; ++i) t.noise(i * 0.035f, 0.02f, 0.5f, 0.3f, 5, 20 + i);
        t.tone(0.3f, 0.18f, 880, 1320, 0.4f);
        return t.done();
    });
    add("water-drop3.mp3", [] { return Track(0.2f).tone(0, 0.18f, 1400, 500, 0.6f, Wave::Sine, 7).done(); });
    add("knock.m4a", [] {
        return Track(0.4f).tone(0, 0.08f, 180, 120, 0.8f, Wave::Sine, 8).tone(0.18f, 0.08f, 180, 120, 0.8f, Wave::Sine, 8).done();
    });
    add("drawer-open1.m4a", [] { return Track(0.4f).noise(0, 0.38f, 0.5f, 0.7f, 2).tone(0.3f, 0.08f, 200, 150, 0.5f).done(); });
    add("choir-christmas.m4a", [] {
        Track t(0.6f);
        // Four voices at gain 0.2 can reach 0.8 at most, so the chord stays under the limit in
        // done().
        for (int n : {60, 64, 67, 72}) t.tone(0, 0.58f, midi(n), midi(n), 0.2f, Wave::Triangle, 1.5f);
        return t.done();
    });
    add("door_open.mp3", [] { return Track(0.45f).tone(0, 0.4f, 220, 330, 0.35f, Wave::Saw, 2).tone(0.35f, 0.08f, 140, 90, 0.6f).done(); });
    add("door_close.mp3", [] { return Track(0.3f).tone(0, 0.25f, 140, 60, 0.8f, Wave::Sine, 6).noise(0, 0.05f, 0.4f, 0.5f).done(); });
    add("door_open_light.mp3", [] { return Track(0.25f).tone(0, 0.22f, 500, 700, 0.35f, Wave::Triangle, 4).done(); });
    add("door_close_light.m4a", [] { return Track(0.25f).tone(0, 0.2f, 600, 300, 0.4f, Wave::Triangle, 6).done(); });
    add("door_open_old.mp3", [] { return Track(0.6f).tone(0, 0.58f, 260, 420, 0.3f, Wave::Saw, 1).tone(0.1f, 0.4f, 300, 250, 0.2f, Wave::Saw, 2).done(); });
    add("itemGet.mp3", [] {
        Track t(0.45f);
        // Steps of four semitones, 72, 76, 80 and 84, climb exactly one octave.
        for (int i = 0; i < 4; ++i) t.tone(i * 0.08f, 0.14f, midi(72 + i * 4), midi(72 + i * 4), 0.35f, Wave::Square, 4);
        return t.done();
    });
    add("screw.m4a", [] {
        Track t(0.45f);
        for (int i = 0; i < 7; ++i) t.noise(i * 0.06f, 0.025f, 0.6f, 0.3f, 6, 40 + i);
        return t.done();
    });
    // The second note enters at 0.15 s while the first is still fading, and ends exactly with the
    // track, so lengthening it means lengthening the track too.
    add("correct.mp3", [] { return Track(0.45f).tone(0, 0.2f, midi(79), midi(79), 0.4f).tone(0.15f, 0.3f, midi(84), midi(84), 0.4f).done(); });
    add("greate.mp3", [] {
        Track t(0.45f);
        for (int i = 0; i < 5; ++i) t.tone(i * 0.05f, 0.2f, midi(84 + i * 2), midi(84 + i * 2), 0.22f, Wave::Sine, 4);
        return t.done();
    });
    add("vanity_btn.mp3", [] { return Track(0.1f).tone(0, 0.08f, 1800, 1500, 0.5f, Wave::Square, 8).done(); });
    add("water_close.mp3", [] { return Track(0.35f).tone(0, 0.15f, 900, 1300, 0.3f, Wave::Saw, 4).tone(0.2f, 0.12f, 1300, 500, 0.4f).done(); });
    // Smooth 0 turns the filter off, giving plain hiss, and the low decay of 1 keeps it going to
    // the end.
    add("cooking.m4a", [] { return Track(0.6f).noise(0, 0.58f, 0.5f, 0.0f, 1).done(); });
    add("fanfare.m4a", [] {
        Track t(0.6f);
        const int notes[] = {67, 72, 76, 79};
        for (int i = 0; i < 4; ++i) t.tone(i * 0.1f, 0.25f, midi(notes[i]), midi(notes[i]), 0.35f, Wave::Saw, 3);
        return t.done();
    });
    add("cushion.m4a", [] { return Track(0.3f).noise(0, 0.28f, 0.6f, 0.9f, 5).done(); });
    add("yes.mp3", [] { return Track(0.12f).tone(0, 0.1f, 1320, 1560, 0.45f, Wave::Sine, 4).done(); });
    add("no.mp3", [] { return Track(0.15f).tone(0, 0.13f, 700, 520, 0.45f, Wave::Sine, 4).done(); });
    add("switching.mp3", [] { return Track(0.1f).noise(0, 0.02f, 0.7f, 0.2f, 4).tone(0.02f, 0.06f, 2400, 2000, 0.3f, Wave::Square, 8).done(); });
    add("remocon_powerBtn.m4a", [] { return Track(0.15f).tone(0, 0.13f, 2000, 2000, 0.4f, Wave::Square, 3).done(); });
    return list;
}

}  // namespace art
