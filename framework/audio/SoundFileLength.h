#pragma once
// Length of a sound file in seconds, read from its headers alone (Ogg Vorbis
// and RIFF WAVE), so that timings built on sound lengths hold even when no
// audio device is open. Nothing when the file is unreadable or of another kind.
#include <filesystem>
#include <optional>

std::optional<float> ReadSoundFileLength(const std::filesystem::path& path);
