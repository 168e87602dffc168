# The table of processors, cmake/processors, read by column name, for the
# scripts and CMake. Where musl-dev puts musl, `lib`, follows from the
# triplet: /usr/lib/ARCH-linux-musl, ARCH its first part.
# processors: the names; processor NAME COLUMN...: NAME's COLUMNs, by spaces
# (a value's commas kept). An unknown processor or column fails, saying so.
# shellcheck shell=bash
processors_table=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/processors
processors() { awk '!/^#/ && NF && seen++ { print $1 }' "$processors_table"; }
processor() {
	awk -v name="$1" -v want="${*:2}" '
		/^#/ || !NF { next }
		!seen++ {
			for (i = 1; i <= NF; i++) at[$i] = i
			at["lib"] = NF + 1
			n = split(want, w, " ")
			for (i = 1; i <= n; i++) if (!(w[i] in at)) { print "no column \"" w[i] "\" in " FILENAME > "/dev/stderr"; bad = 1; exit 1 }
			next
		}
		{ names = names (names ? ", " : "") $1 }
		$1 == name {
			split($(at["triplet"]), arch, "-")
			$(at["lib"]) = "/usr/lib/" arch[1] "-linux-musl"
			for (i = 1; i <= n; i++) printf "%s%s", $(at[w[i]]), i < n ? " " : "\n"
			found = 1
		}
		END { if (!found && !bad) { print "no processor \"" name "\" in " FILENAME ": it has " names > "/dev/stderr"; exit 1 } }
	' "$processors_table"
}
