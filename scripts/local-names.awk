# The names the file-local name check compares (scripts/check-local-names.sh).
# Reads the sources, each source's reached files (source, file), the #undefs
# (file, macro) and the ctags rows (file, name, kind, scope, scope kind,
# properties, template, specialization, signature, type, line); prints file,
# "local" or "header", the name at namespace scope and what tells two of one
# name apart: a function's parameter types "(...)", an alias's or a
# using-declaration's target "=...", or "-".
BEGIN { FS = "\t"; OFS = "\t" }
FILENAME == ARGV[1] { source[$1] = 1; next }
FILENAME == ARGV[2] { reachedBy[$2] = reachedBy[$2] " " $1; next }
FILENAME == ARGV[3] {
    undone[$1 SUBSEP $2] = 1
    m = split(reachedBy[$1], by, " ")
    for (i = 1; i <= m; i++) undone[by[i] SUBSEP $2] = 1
    next
}
{
    n++
    file[n] = $1; name[n] = $2; kind[n] = $3; scope[n] = $4; skind[n] = $5
    props[n] = $6; tmpl[n] = $7; spec[n] = $8; sig[n] = $9; type[n] = $10; line[n] = $11
    if ($3 == "enum") {
        key = $1 SUBSEP ($4 == "" ? $2 : $4 "::" $2)
        enumScoped[key] = ($6 ~ /scopedenum/); enumRow[key] = n
    }
}

function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }

# The parameter types of a signature: each parameter without its default,
# its name, const, volatile and references.
function types(s,    out, depth, i, c, cur, params, k, p) {
    s = trim(s)
    sub(/^\(/, "", s); sub(/\)[^)]*$/, "", s)
    k = 0; depth = 0; cur = ""
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c ~ /[<([{]/) depth++
        else if (c ~ /[>)\]}]/) depth--
        if (c == "," && depth == 0) { params[++k] = cur; cur = ""; continue }
        cur = cur c
    }
    if (trim(cur) != "") params[++k] = cur
    out = ""
    for (i = 1; i <= k; i++) {
        p = param(params[i])
        if (k == 1 && p == "void") p = ""
        out = out (i > 1 ? "," : "") p
    }
    return "(" out ")"
}
function param(p,    depth, i, c, cut, toks, t, m, last, before, out) {
    depth = 0; cut = length(p) + 1
    for (i = 1; i <= length(p); i++) {
        c = substr(p, i, 1)
        if (c ~ /[<([{]/) depth++
        else if (c ~ /[>)\]}]/) depth--
        else if (c == "=" && depth == 0) { cut = i; break }
    }
    p = substr(p, 1, cut - 1)
    gsub(/&/, " ", p)
    gsub(/::/, " :: ", p); gsub(/[*<>,()\[\]]/, " & ", p)
    m = split(p, toks, /[ \t]+/)
    t = 0
    for (i = 1; i <= m; i++)
        if (toks[i] != "" && toks[i] != "const" && toks[i] != "volatile") kept[++t] = toks[i]
    if (t >= 2) {
        last = kept[t]; before = kept[t - 1]
        if (last ~ /^[A-Za-z_][A-Za-z0-9_]*$/ && before != "::" &&
            last !~ /^(int|long|short|char|double|float|bool|unsigned|signed|void|auto|size_t)$/)
            t--
    }
    out = ""
    for (i = 1; i <= t; i++) out = out (i > 1 ? " " : "") kept[i]
    delete kept
    return out
}

function tell(i,    s) {
    if (kind[i] == "function" || kind[i] == "prototype") return types(sig[i])
    if (kind[i] == "typedef") return "=" type[i]
    if (kind[i] == "name") {
        s = line[i]
        if (match(s, /using[ \t]+[^;]*/)) s = substr(s, RSTART + 5, RLENGTH - 5)
        gsub(/[ \t]/, "", s)
        return "=using " s
    }
    return "-"
}

function isLocal(i, sc) {
    if (sc ~ /(^|::)__anon/) return 1
    if (props[i] ~ /(^|,)static(,|$)/) return 1
    if (kind[i] ~ /^(class|struct|union|enum|typedef)$/) return 1
    if (kind[i] == "variable" && line[i] ~ /^[ \t]*(static[ \t]+)?(const|constexpr)[ \t]/) return 1
    if (kind[i] == "function" && (props[i] ~ /inline/ || tmpl[i] != "")) return 1
    return 0
}

END {
    for (i = 1; i <= n; i++) {
        if (kind[i] == "namespace" || name[i] ~ /^__anon/) continue
        mine = file[i] in source
        if (kind[i] == "macro") {
            if (mine && !((file[i] SUBSEP name[i]) in undone)) print file[i], "local", "#define " name[i], "-"
            continue
        }
        sc = scope[i]; sk = skind[i]; j = i
        if (kind[i] == "enumerator") {
            key = file[i] SUBSEP sc
            if (!(key in enumScoped) || enumScoped[key]) continue
            j = enumRow[key]; sc = scope[j]; sk = skind[j]
        }
        if (sk != "" && sk != "namespace") continue
        invocation = kind[i] == "function" && name[i] ~ /^[A-Z][A-Z0-9_]*$/
        if (mine) {
            if (kind[i] == "externvar") continue
            if (!invocation && !isLocal(j, sc)) continue
        } else if (invocation) continue
        gsub(/(^|::)__anon[0-9a-f]+/, "", sc); sub(/^::/, "", sc)
        full = (sc == "" ? "" : sc "::") name[i] (spec[i] == "" ? "" : "<" spec[i] ">")
        if (invocation) { s = sig[i]; gsub(/[ \t]/, "", s); print file[i], "local", full s, "-" }
        else print file[i], (mine ? "local" : "header"), full, tell(i)
    }
}
