# The release's facts, names and modes, for cmake/release, which writes it,
# and the tests that check it: . cmake/release.bash BUILD. The facts are the
# shell assignments cmake/package.cmake wrote into BUILD/release.facts.
# shellcheck shell=bash disable=SC2034 # for the scripts that source it
declare name version release licence licence_libgcc commit epoch native processors emulators prefix description programs trees source cxx schemas
# shellcheck disable=SC1091 # written by the build
. "$1/release.facts"
dir=$1 licences="$licence AND $licence_libgcc" # ours; the packages', with GCC's runtime's
read -ra all <<<"$processors"                    # every processor released
mapfile -t names < <(awk '{ print $1 }' "$programs") # every program
record=$name-$version-linux-buildinfo.txt      # the build record
# shellcheck source=processors.bash
. "$(dirname "${BASH_SOURCE[0]}")/processors.bash"

# emulator P: the qemu-user that runs processor P's programs, as configuring found it.
emulator() { local e; for e in $emulators; do [ "${e%%=*}" != "$1" ] || echo "${e#*=}"; done; }
tree() { [ "$1" = "$native" ] && echo "$dir" || echo "$trees/$1"; } # tree P: the build of P's programs: bin/, maps/
folder() { echo "$name-$version-linux-$1"; } # folder P: P's release folder, its tarball without .tar.gz
deb_file() { echo "${name}_$version-${release}_$(processor "$1" debian).deb"; }
rpm_file() { echo "$name-$version-$release.$1.rpm"; }
# answer BIN NAME [EMULATOR]: what BIN/NAME writes on its example input.
answer() { bash "$source/examples/show" "$1" "${3-}" "$programs" "$2"; }
# elf FILE: its bytes 4, 5, 18 and 19, as the table's elf column gives them.
elf() { echo "$(od -An -tu1 -j4 -N2 "$1" | xargs) $(od -An -tu1 -j18 -N2 "$1" | xargs)" | tr ' ' ,; }
# fixed ROOT: folders and programs (in PREFIX/bin/) 0755, other files 0644, all the release's time.
fixed() {
	find "$1" -type d -exec chmod 0755 {} + -o -path "$1$prefix/bin/*" -exec chmod 0755 {} + -o -type f -exec chmod 0644 {} +
	find "$1" -exec touch -h -d "@$epoch" {} +
}

# holder FILE: "PACKAGE SOURCE VERSION ARCHITECTURE" of the Debian package
# that holds FILE (by its path before usrmerge too); none fails, saying so.
holder() {
	local file package
	file=$(realpath "$1")
	package=$(dpkg-query -S "$file" 2>/dev/null || dpkg-query -S "${file#/usr}" 2>/dev/null) ||
		{ echo "no Debian package holds $1" >&2; return 1; }
	dpkg-query -W -f '${Package} ${source:Package} ${Version} ${Architecture}\n' "$(head -1 <<<"${package%%: *}")"
}
# notices P: for every component the linker's maps of P's programs show it
# took something from, but ours, "NOTICE FILE PACKAGE SOURCE VERSION
# ARCHITECTURE": the notice the release holds and the file it is, and the
# Debian package the component came from, with its source package
# (ARCHITECTURE "source" for musl built here from Debian's source package).
# A component it knows no notice for is "? FILE ...", which fails the release.
notices() {
	local file musl from origin
	awk '/^LOAD / && $2 ~ /^\// && $2 !~ /\.a$/ { print $2 } /^\/[^ ]+\.a\(/ { sub(/\(.*/, ""); print }' "$(tree "$1")"/maps/*.map |
		sort -u | while read -r file; do
		musl=${file%/lib/*}
		if [ -f "$musl/source/musl/COPYRIGHT" ] && [[ $musl == "$trees"/* ]]; then
			echo "musl.copyright $musl/source/musl/COPYRIGHT musl musl $(sed -n 's/^Version: //p' "$musl"/source/musl_*.dsc) source"
			continue
		fi
		read -r from origin rest < <(holder "$file" || echo "- -")
		case $origin in
		musl) echo "musl.copyright /usr/share/doc/$from/copyright $from $origin $rest" ;;
		gcc-*) echo "libgcc.copyright /usr/share/doc/$from/copyright $from $origin $rest" ;;
		*) echo "? $file $from $origin $rest" ;;
		esac
	done | sort -u
}
