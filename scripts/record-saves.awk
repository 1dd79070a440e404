# The record-save check (scripts/check-record-saves.sh). Reads the data
# layer's writes (name, whether it changes a stored record), the table of
# merges and exceptions (scripts/record-saves.table) and the ctags rows of
# app/'s functions (file, first line, last line, scope kind, scope, name); reads
# each function's lines from its source and prints what leaves the rule.

# Whether `s` holds `id` as a whole word.
function word(s, id,    p, before, after) {
    while ((p = index(s, id)) > 0) {
        before = p > 1 ? substr(s, p - 1, 1) : " "
        after = substr(s, p + length(id), 1)
        if (before !~ /[A-Za-z0-9_]/ && after !~ /[A-Za-z0-9_]/) return 1
        s = substr(s, p + length(id))
    }
    return 0
}

function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t]+$/, "", s)
    return s
}

# A source's lines, comments after // dropped, read once.
function readSource(path,    l, n) {
    if (path in lineCount) return
    n = 0
    while ((getline l < path) > 0) {
        sub(/\/\/.*$/, "", l)
        lines[path, ++n] = l
    }
    close(path)
    lineCount[path] = n
}

# Whether the line loads a record into the window's fields: the kit's load,
# or a box set from a record's property.
function loads(l) {
    if (l ~ /(^|[^A-Za-z0-9_])form_?(\.|->)load\(/) return 1
    return l ~ /setText\(/ && l ~ /[^A-Za-z0-9_][a-z][A-Za-z0-9_]*\.(text\(QStringLiteral|get[A-Z][A-Za-z0-9_]*\(\))/
}

# Whether the line saves through the kit or a merging unit of the data layer.
function fresh(l,    m) {
    if (l ~ /(writeFresh|writeFreshWith|reloadingOnStale)\(/) return 1
    for (m in merge)
        if (index(l, m "(") && word(l, m)) { mergeSeen[m] = 1; return 1 }
    return 0
}

# The data layer's writes the line calls (a method of the data-access object,
# or its method pointer; a unit of its own called by name), separated by blanks.
function writesIn(l,    out, rest, at, tok, before, after) {
    out = ""
    rest = l
    at = 0
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
        tok = substr(rest, RSTART, RLENGTH)
        before = substr(l, 1, at + RSTART - 1)
        after = substr(rest, RSTART + RLENGTH, 1)
        if (tok in writes) {
            if (tok in unit) {
                if (after == "(" && before !~ /(\.|->|[A-Za-z0-9_])$/) out = out " " tok
            } else if ((before ~ /(\.|->)$/ && after == "(") || before ~ /ZarvDBCall::$/)
                out = out " " tok
        }
        at += RSTART + RLENGTH - 1
        rest = substr(rest, RSTART + RLENGTH)
    }
    return out
}

function report(what) {
    if (what in excepted) { exceptionUsed[what] = 1; return }
    print "check-record-saves: " message[what]
    failed = 1
}

FILENAME == ARGV[1] { writes[$1] = 1; if ($2 == 1) changing[$1] = 1; if ($3 == 1) unit[$1] = 1; next }

FILENAME == ARGV[2] {
    line = $0
    sub(/#.*$/, "", line)
    if (trim(line) == "") next
    n = split(line, part, "|")
    kind = trim(part[1]); name = trim(part[2]); reason = n >= 3 ? trim(part[3]) : ""
    if ((kind != "merge" && kind != "exception") || name == "" || reason == "") {
        print "check-record-saves: " FILENAME ":" FNR ": a row is “merge | unit | reason” or “exception | window [write] | reason”"
        failed = 1
        next
    }
    if (kind == "merge") merge[name] = 1
    else { excepted[name] = 1; exceptionRow[name] = FNR }
    next
}

{
    path = $1; first = $2 + 0; last = $3 + 0; scopeKind = $4; scope = $5; name = $6
    readSource(path)
    owner = ""
    if (scopeKind == "class" || scopeKind == "struct") {
        owner = scope
        sub(/^.*::/, "", owner)
    }
    # A free function is named by the windows it opens, or else by itself.
    opened = ""
    hasFresh = 0
    delete called
    for (i = first; i <= last && i <= lineCount[path]; ++i) {
        l = lines[path, i]
        if (fresh(l)) hasFresh = 1
        if (owner != "" && loads(l) && !(owner in loadAt)) loadAt[owner] = path ":" i
        w = writesIn(l)
        if (w != "") {
            k = split(w, each, " ")
            for (j = 1; j <= k; ++j) {
                if (owner != "" && each[j] !~ /^(Add|Delete|Remove|add|delete|remove)|(Add|Delete)$/) ownerSaves[owner] = 1
                if ((each[j] in changing) && !(each[j] in called)) called[each[j]] = path ":" i
            }
        }
        if (owner == "" && match(l, /(^|[^A-Za-z0-9_:<])(frm|Dlg)[A-Za-z0-9_]*[ \t]+[a-z_][A-Za-z0-9_]*[({]/)) {
            win = substr(l, RSTART, RLENGTH)
            sub(/^[^A-Za-z]*/, "", win)
            sub(/[ \t].*$/, "", win)
            if (!word(opened, win)) opened = opened (opened == "" ? "" : " ") win
        }
    }
    if (owner != "" && hasFresh) ownerFresh[owner] = 1
    if (hasFresh) next
    who = owner != "" ? owner : opened != "" ? opened : name
    for (wr in called) {
        what = who " " wr
        message[what] = who " (" called[wr] ") writes " wr " outside the fresh save"
        pending[what] = 1
    }
}

END {
    for (o in loadAt)
        if ((o in ownerSaves) && !(o in ownerFresh)) {
            message[o] = o " (" loadAt[o] ") loads a record and saves outside the fresh save"
            report(o)
        }
    for (what in pending) report(what)
    for (e in excepted)
        if (!(e in exceptionUsed)) {
            print "check-record-saves: " ARGV[2] ":" exceptionRow[e] ": the exception “" e "” names nothing that leaves the rule; remove its row"
            failed = 1
        }
    for (m in merge)
        if (!(m in mergeSeen)) {
            print "check-record-saves: " ARGV[2] ": the merge “" m "” is used by no window; remove its row"
            failed = 1
        }
    exit failed
}
