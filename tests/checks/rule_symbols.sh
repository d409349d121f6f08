#!/usr/bin/env bash
# Usage: rule_symbols.sh CHECK NM BOX2D_INCLUDE BOX2D_OBJECT... -- COMPILER [FLAG...]
# Compiles each way of reaching the C library's inexact math as a rule's object, laid out as CMake lays out objects,
# and expects the symbol check to fail on it alone; the exact functions, and drawing, pass.
set -euo pipefail
check=$1 nm=$2 box2d_include=$3
shift 3
box2d=()
while [[ $1 != -- ]]; do
    box2d+=("$1")
    shift
done
shift
compiler=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Box2D's objects where its own build puts them, for the check to follow the rules into.
linked=()
for object in "${box2d[@]}"; do
    place=third_party/box2d/CMakeFiles/box2d.dir/src/$(basename "$(dirname "$object")")/$(basename "$object")
    mkdir -p "$work/$(dirname "$place")"
    ln -s "$object" "$work/$place"
    linked+=("$place")
done

# name | folder | expected | body of float Form(float x); a line ending in \ goes on
cases=$(
    cat <<'EOF'
builtin sine|game|fails|return __builtin_sinf(x);
builtin power|game|fails|return __builtin_powf(x, 0.3f);
call split over lines|gas/game|fails|return std::\
    sin\
    (x);
function pointer|services|fails|float (*const volatile curve)(float) = &::sinf; return curve(x);
glm rotateZ|game|fails|return glm::rotateZ(glm::vec3(1, 0, 0), x).y;
glm quaternion from Euler angles|game|fails|return glm::quat(glm::vec3(0, 0, x)).z;
glm roll|game|fails|return glm::roll(glm::quat(x, 0, 0, 1 - x));
glm yawPitchRoll|game|fails|return glm::yawPitchRoll(x, 0.f, 0.f)[0][0];
glm eulerAngleZ|game|fails|return glm::eulerAngleZ(x)[0][1];
complex polar|foundation|fails|return std::polar(1.0f, x).imag();
complex arg|foundation|fails|return std::arg(std::complex<float>(x, 1));
complex abs|foundation|fails|return std::abs(std::complex<float>(x, 1));
complex quotient|config|fails|return (std::complex<float>(x, 1) / std::complex<float>(1, x)).real();
Bessel function|engine/tween|fails|return std::cyl_bessel_j(0.5f, x);
normal distribution|engine/core|fails|std::mt19937 e(static_cast<unsigned>(x)); return std::normal_distribution<float>()(e);
exponential distribution|engine/core|fails|std::mt19937 e(static_cast<unsigned>(x)); return std::exponential_distribution<float>()(e);
uniform distribution|engine/core|fails|std::mt19937 e(static_cast<unsigned>(x)); return std::uniform_real_distribution<float>()(e);
whole power|engine/scene|fails|return __builtin_powif(x, static_cast<int>(x));
b2Rot of an angle|engine/physics|fails|return b2Rot(x).s;
b2Rot Set|engine/physics|fails|b2Rot r; r.Set(x); return r.c;
b2Rot GetAngle|engine/physics|fails|b2Rot r; r.s = x; r.c = 1 - x; return r.GetAngle();
b2Transform Set with an angle|engine/physics|fails|b2Transform t; t.Set(b2Vec2(0, 0), x); return t.q.s;
Box2D routine with an angle|engine/physics|fails|b2PolygonShape b; b.SetAsBox(1, 1, b2Vec2(0, 0), x); return b.m_vertices[0].x;
spell bar|ui/ingame/spells|fails|return std::cos(x);
balance tool|tools/balance|fails|return std::exp(x);
scripted player|tests/support/game|fails|return std::log(x);
exact functions|game|passes|return std::sqrt(x) + std::floor(x) + std::ceil(x) + std::round(x) + std::trunc(x) + \
    std::fmod(x, 3.f) + std::abs(x) + std::fma(x, x, x) + std::ldexp(x, 3) + std::nearbyint(x);
Box2D type named|engine/physics|passes|return dynamic_cast<b2PolygonShape*>(reinterpret_cast<b2Shape*>(&x)) ? 1.f : 0.f;
Box2D distance|engine/physics|passes|b2DistanceProxy p; b2Vec2 v(x, 0); p.Set(&v, 1, 0.1f); return p.m_radius;
drawing|engine/render|passes|return std::sin(x);
a screen|ui/menu|passes|return std::sin(x);
EOF
)

# The libraries' headers, compiled once.
printf '%s\n' '#define GLM_ENABLE_EXPERIMENTAL' '#include <box2d/b2_distance.h>' '#include <box2d/b2_math.h>' \
    '#include <box2d/b2_polygon_shape.h>' '#include <glm/gtc/quaternion.hpp>' '#include <glm/gtx/euler_angles.hpp>' \
    '#include <glm/gtx/rotate_vector.hpp>' '#include <cmath>' '#include <complex>' '#include <random>' >"$work/forms.h"
compiler+=(-std=c++20 -O2 -ffp-contract=off -w -I"$box2d_include")
"${compiler[@]}" -x c++-header "$work/forms.h" -o "$work/forms.h.pch"

number=0
declare -A expected
while IFS='|' read -r name folder outcome body; do
    while [[ $body == *\\ ]]; do
        IFS= read -r more
        body="${body%\\}"$'\n'"$more"
    done
    number=$((number + 1))
    case=$work/case_$number
    # Sources outside src/ lie in their own target's folder, as tools/balance/CMakeFiles/balance.dir/main.cpp.o.
    if [[ $folder == tools/* || $folder == tests/* ]]; then
        object=$folder/CMakeFiles/forms.dir/form.cpp.o
    else
        object=CMakeFiles/forms.dir/./src/$folder/form.cpp.o
    fi
    mkdir -p "$case/$(dirname "$object")"
    ln -s "$work/third_party" "$case/third_party"
    printf 'float Form(float x);\nfloat Form(float x)\n{\n%s\n}\n' "$body" >"$case/form.cpp"
    "${compiler[@]}" -include-pch "$work/forms.h.pch" -c "$case/form.cpp" -o "$case/$object" &
    if (($(jobs -rp | wc -l) >= 4)); then
        wait -n || true
    fi
    expected[$number]="$outcome|$object|$name"
done <<<"$cases"
wait

failures=0
for number in "${!expected[@]}"; do
    IFS='|' read -r outcome object name <<<"${expected[$number]}"
    case=$work/case_$number
    if [[ ! -e $case/$object ]]; then
        echo "$name: does not compile"
        failures=$((failures + 1))
        continue
    fi
    if (cd "$case" && "$check" "$nm" "$case/$object" "${linked[@]/#/$case/}") >"$case/out" 2>&1; then
        got=passes
    else
        got=fails
    fi
    if [[ $got != "$outcome" ]]; then
        echo "$name: the check $got, where it should be that it $outcome"
        cat "$case/out"
        failures=$((failures + 1))
    fi
done
echo "${#expected[@]} forms, $failures judged wrongly"
exit $((failures > 0))
