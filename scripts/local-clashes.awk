# The clashes within one target (scripts/check-local-names.sh): reads the
# target's sources, each source's reached files (source, file) and the names
# (file, "local" or "header", name, what tells two apart); prints each source
# pair that shares a file-local name, and each source whose file-local name a
# header declares that another source reaches and it does not; exits 1 if any.
BEGIN { FS = "\t" }
FILENAME == ARGV[1] { if ($0 != "") mine[$0] = 1; next }
FILENAME == ARGV[2] {
    if ($1 in mine) { reaches[$1, $2] = 1; if (!(($2, $1) in first)) by[$2] = by[$2] " " $1; first[$2, $1] = 1 }
    next
}
$2 == "local" && ($1 in mine) { k = ++locals[$3]; lat[$3, k] = $1; ltell[$3, k] = $4; next }
$2 == "header" && ($1 in by) { k = ++headers[$3]; hat[$3, k] = $1; htell[$3, k] = $4 }

# Whether two of one name stand together: overloads, or the same alias.
function apart(a, b) { return (a == b && a ~ /^=/) || (a ~ /^\(/ && b ~ /^\(/ && a != b) }

END {
    for (nm in locals) {
        for (a = 1; a <= locals[nm]; a++) {
            for (b = a + 1; b <= locals[nm]; b++) {
                if (lat[nm, a] == lat[nm, b] || apart(ltell[nm, a], ltell[nm, b])) continue
                pair = lat[nm, a] " and " lat[nm, b]
                if (seen[nm, pair]++) continue
                printf "%s: %s in %s\n", target, nm, pair
                clashes++
            }
            s = lat[nm, a]
            for (h = 1; h <= headers[nm]; h++) {
                hf = hat[nm, h]
                if ((s, hf) in reaches || apart(ltell[nm, a], htell[nm, h])) continue
                m = split(by[hf], others, " ")
                for (o = 1; o <= m; o++) if (others[o] != s) break
                if (o > m) continue
                if (seen[nm, s, hf]++) continue
                printf "%s: %s in %s and in %s, which %s includes\n", target, nm, s, hf, others[o]
                clashes++
            }
        }
    }
    exit clashes > 0
}
