#!/usr/bin/env bash
# Bakes one sound to 44100 Hz stereo Ogg Vorbis: sound.sh SOURCE OUTPUT.ogg
#
# NAME.abc is a score in ABC notation, played on General MIDI instruments and brought to a peak of -12 dBFS.
#          A comment "% layer EFFECTS" mixes a synthesised layer into it.
# NAME.sox is a synthesised effect: every line that is not a comment is one layer.
# A layer is a chain of sox effects that starts with "synth"; "gain -n DB" sets its peak in the mix.
#
# Both declare four settings in header comments ("% length 579" in a score, "# length 579" in an effect):
#   length  exact duration in milliseconds
#   level   RMS in dBFS; the sound comes out softer if its peak would otherwise pass the ceiling
#   reverb  reverberance in percent, 0 for a dry sound
#   loop    yes: whatever rings past the end is folded onto the start; no: the end fades out
set -euo pipefail
export LC_ALL=C SOX_OPTS='-R -V1' # -R: the same noise and the same Ogg serial number every time
source=${1:?usage: sound.sh SOURCE OUTPUT.ogg} output=${2:?usage: sound.sh SOURCE OUTPUT.ogg}

soundfont=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
rate=44100
peak_ceiling=-2.5 # dBFS; leaves room for the encoder's overshoot
tail_seconds=3

fail() { echo "$source: $*" >&2; exit 1; }

# setting NAME PATTERN: prints the value of a header setting.
setting() {
  local value
  value=$(sed -n "s/^[%#] $1 //p" "$source")
  [[ $value =~ ^($2)$ ]] || fail "missing or malformed setting '$1'"
  echo "$value"
}

# Both tools exit with 0 after most mistakes, so their messages decide.
render_score() {
  local log
  log=$(abc2midi "$source" -o "$work/score.mid" 2>&1) || fail "$log"
  [[ ! $log =~ Error|Warning ]] || fail "$log"
  log=$(fluidsynth -niq -R 0 -C 0 -r $rate -O float -o synth.dynamic-sample-loading=1 \
    -F "$work/score.wav" "$soundfont" "$work/score.mid" 2>&1) || fail "$log"
  [[ ! $log =~ error ]] || fail "$log"
  sox "$work/score.wav" "$work/layer0.wav" gain -n -12
}

length=$(setting length '[1-9][0-9]*')
level=$(setting level '-[0-9]+')
reverb=$(setting reverb '[0-9]+')
loop=$(setting loop 'yes|no')
samples=$(((length * rate + 500) / 1000))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $source in
  *.abc) render_score; sed -n 's/^% layer //p' "$source" >"$work/layers" ;;
  *.sox) sed -E '/^(#|$)/d' "$source" >"$work/layers" ;;
  *) fail "neither an .abc score nor a .sox effect" ;;
esac
count=0
while read -ra effects; do
  sox -r $rate -c 2 -n "$work/layer$((++count)).wav" "${effects[@]}"
done <"$work/layers"

# Silence is the mix's first input, which makes it last for a whole number of lengths, tail included.
laps=$((2 + tail_seconds * rate / samples))
sox -r $rate -c 2 -n "$work/silence.wav" trim 0 $((laps * samples))s
room=()
((reverb == 0)) || room=(reverb "$reverb" 50 90 100 12 -3)
sox -m "$work/silence.wav" "$work"/layer*.wav "$work/mix.wav" highpass 35 "${room[@]}"

if [[ $loop == yes ]]; then
  for ((lap = 0; lap < laps; lap++)); do
    sox "$work/mix.wav" "$work/lap$lap.wav" trim $((lap * samples))s ${samples}s
  done
  sox -m "$work"/lap*.wav "$work/cut.wav"
else
  fade=$((samples / 4 < rate * 6 / 10 ? samples / 4 : rate * 6 / 10))
  sox "$work/mix.wav" "$work/cut.wav" trim 0 ${samples}s fade h 32s ${samples}s ${fade}s
fi

gain=$(sox "$work/cut.wav" -n stats 2>&1 | awk -v level="$level" -v ceiling=$peak_ceiling '
  /^Pk lev dB/ { peak = $4 }
  /^RMS lev dB/ { rms = $4 }
  END { if (peak !~ /[0-9]/) exit 1; print (level - rms < ceiling - peak ? level - rms : ceiling - peak) }
') || fail "the sound is silent"
sox "$work/cut.wav" -C 5 "$work/sound.ogg" gain "$gain"
mkdir -p "$(dirname "$output")"
mv "$work/sound.ogg" "$output"
