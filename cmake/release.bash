# The release's facts, names and modes, for the scripts that write it and
# the tests that check it: . cmake/release.bash BUILD. The facts are those
# the build wrote into BUILD/release.facts from cmake/package.cmake.
# shellcheck shell=bash disable=SC2034 # for the scripts that source it
declare -A fact
while IFS='=' read -r key value; do fact[$key]=${value//\'/}; done <"$1/release.facts"
name=${fact[name]} version=${fact[version]} release=${fact[release]} # the release number
commit=${fact[commit]} epoch=${fact[epoch]}    # the commit and its time, the time of every file
native=${fact[native]} processors=${fact[processors]} # this machine's processor; all released, by spaces
programs=${fact[programs]} source=${fact[source]} # the build's list of programs; the source folder
trees=${fact[trees]} # where the other processors' programs are built, a folder each
cxx=${fact[cxx]} schemas=${fact[schemas]}     # this machine's compiler; CycloneDX's schemas
licence_ours=${fact[licence_ours]} licence="${fact[licence_ours]} AND ${fact[licence_libgcc]}" # ours; the packages', with libgcc's
prefix=${fact[prefix]} description=${fact[description]} # where the packages install; the one-line description
record=$name-$version-linux-buildinfo.txt     # the build record
# shellcheck source=processors.bash
. "$(dirname "${BASH_SOURCE[0]}")/processors.bash"

# emulator P: the qemu-user that runs processor P's programs, as configuring found it.
emulator() { local e; for e in ${fact[emulators]}; do [ "${e%%=*}" != "$1" ] || echo "${e#*=}"; done; }
folder() { echo "$name-$version-linux-$1"; } # folder P: P's release folder, its tarball without .tar.gz
deb_file() { echo "${name}_$version-${release}_$(processor "$1" debian).deb"; }
rpm_file() { echo "$name-$version-$release.$1.rpm"; }
names() { awk '{ print $1 }' "$programs"; } # the programs' names, a line each
# answer BIN NAME [EMULATOR]: what BIN/NAME writes on its example input.
answer() { bash "$source/examples/show" "$1" "${3-}" "$programs" "$2"; }
# elf FILE: its bytes 4, 5, 18 and 19, as the table's elf column gives them.
elf() { echo "$(od -An -tu1 -j4 -N2 "$1" | xargs) $(od -An -tu1 -j18 -N2 "$1" | xargs)" | tr ' ' ,; }
# fixed TREE: folders and programs (in bin/ or PREFIX/bin/) 0755, other files 0644, all the release's time.
fixed() {
	find "$1" -type d -exec chmod 0755 {} + -o -type f -exec chmod 0644 {} +
	find "$1" -type f \( -path "$1/bin/*" -o -path "$1$prefix/bin/*" \) -exec chmod 0755 {} +
	find "$1" -exec touch -h -d "@$epoch" {} +
}
