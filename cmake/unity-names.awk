# Groups the sources of one test target (file names as arguments) into unity compiles of
# at most BATCH sources: prints, a line each in the order the compiles include them,
# "<file>\t<group>", or "<file>\t\t<why>" for a source that compiles on its own.
# A compile takes a source only when
# - no name it declares outside a named namespace (in an anonymous namespace or not,
#   static or not: a function, a variable, a type, a using declaration, a macro) is an
#   identifier another source of the compile looks up unqualified, nor the other way
#   round: a call could take that name instead of the one meant, unseen, or two
#   definitions clash;
# - its `using namespace` lines hold those of every source before it (a directive reaches
#   the sources after it; the sources with fewer directives go first, and then those
#   that reach fewer headers);
# - no project header a source before it reaches, and it does not, declares a name it
#   looks up (an overload it never saw could be chosen).
# Otherwise the source goes to the next compile that takes it, or a new one. Comments and
# string literals are left out of the identifiers; the names are read from the lines that
# start a declaration at the line's start (the sources' format), so the check errs on the
# side of fewer sources a compile. The Qt and system headers are not compared (the
# precompiled headers give every source most of them).
function strip(s,    out, q) {
    # string and character literals, then the rest of a line comment
    gsub(/\\\\/, "", s)
    gsub(/\\"/, "", s)
    gsub(/'[^']*'/, "", s)
    gsub(/"[^"]*"/, "\"\"", s)
    sub(/\/\/.*/, "", s)
    return s
}
function declared(line,    m, name, n, parts) {
    if (line ~ /^#[ \t]*define[ \t]/) {
        sub(/^#[ \t]*define[ \t]+/, "", line)
        match(line, /^[A-Za-z_][A-Za-z0-9_]*/)
        return substr(line, RSTART, RLENGTH)
    }
    if (line ~ /^(#|}|{|\)|template[ \t<]|namespace|extern "|(public|private|protected|signals|Q_SIGNALS)[ \t]*(slots|Q_SLOTS)?[ \t]*:|[A-Z][A-Z0-9_]*[ \t]*\()/) return ""
    if (line ~ /^using namespace /) return ""
    if (line ~ /^using [A-Za-z_][A-Za-z0-9_]*[ \t]*=/) {
        sub(/^using[ \t]+/, "", line); match(line, /^[A-Za-z_][A-Za-z0-9_]*/)
        return substr(line, RSTART, RLENGTH)
    }
    if (line ~ /^using /) {
        n = split(line, parts, /::/)
        name = parts[n]; gsub(/[ \t;]/, "", name)
        return name
    }
    # (a type declared only, "class QLabel;", is the same type wherever it is named)
    if (line ~ /^(struct|class|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*;/) return ""
    if (match(line, /^(struct|class|union|enum( class| struct)?)[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
        m = substr(line, RSTART, RLENGTH); n = split(m, parts, /[ \t]+/)
        return parts[n]
    }
    # a function or a variable: the identifier before the first "(", or else before "=",
    # "{", "[" or ";" (a qualified name defines a member or a namespace's name: not a
    # file-local one)
    m = line
    if (match(m, /[(={[;]/)) m = substr(m, 1, RSTART - 1)
    sub(/[ \t]+$/, "", m)
    if (m ~ /::[A-Za-z_~][A-Za-z0-9_]*$/ || m ~ /operator/) return ""
    if (!match(m, /[A-Za-z_][A-Za-z0-9_]*$/)) return ""
    name = substr(m, RSTART, RLENGTH)
    # a declaration names a type first: a line that starts with the name continues a statement
    if (RSTART == 1) return ""
    if (name ~ /^(const|static|inline|constexpr|void|int|bool|auto|return|else|if|for|while|do|switch|case|default)$/) return ""
    return name
}
# The project headers a file reaches through its quoted includes (looked up beside it,
# then in SRC and TESTS), as " path path ", each header's declared names kept in hnames.
function dirof(path) { sub(/\/[^\/]*$/, "", path); return path }
function reach(path,    out, line, name, cand, sub_, k, n, list, dir) {
    if (path in reached) return reached[path]
    reached[path] = " "
    out = " "
    dir = dirof(path)
    while ((getline line < path) > 0) {
        if (line ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
            name = line
            sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", name)
            sub(/".*/, "", name)
            cand = ""
            if ((getline k < (dir "/" name)) >= 0) { close(dir "/" name); cand = dir "/" name }
            else if ((getline k < (SRC "/" name)) >= 0) { close(SRC "/" name); cand = SRC "/" name }
            else if ((getline k < (TESTS "/" name)) >= 0) { close(TESTS "/" name); cand = TESTS "/" name }
            if (cand != "" && cand !~ /\.moc$/) {
                if (index(out, " " cand " ") == 0) out = out cand " "
                sub_ = reach(cand)
                n = split(sub_, list, " ")
                for (k = 1; k <= n; k++) if (index(out, " " list[k] " ") == 0) out = out list[k] " "
            }
        } else if (path ~ /\.h$/ && line ~ /^[A-Za-z_#]/) {
            name = declared(strip(line))
            if (name != "") hnames[path] = hnames[path] " " name
        }
    }
    close(path)
    reached[path] = out
    return out
}
FNR == 1 {
    nfiles++; file[nfiles] = FILENAME; named = 0; inner = 0; usings[nfiles] = ""
    reaches[nfiles] = reach(FILENAME)
}
{
    raw = $0
    line = strip(raw)
    # identifiers of this source
    rest = line
    # (only where a name is looked up unqualified: not after "x::", "." or "->")
    before = ""
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
        before = before substr(rest, 1, RSTART - 1)
        if (before !~ /([A-Za-z0-9_>][ \t]*::|\.|->)[ \t]*$/) tok[nfiles, substr(rest, RSTART, RLENGTH)] = 1
        before = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
    }
    # a named namespace's names are reached only through its name
    # (but an anonymous namespace inside one reaches the next sources' code in it)
    if (line ~ /^namespace [A-Za-z_][A-Za-z0-9_:]*[ \t]*{/) { named++; next }
    if (named > 0 && line ~ /^namespace[ \t]*{/) { inner++; next }
    if (inner > 0 && line ~ /^}[ \t]*$/ && raw ~ /\/\/[ \t]*namespace[ \t]*$/) { inner--; next }
    if (named > 0 && line ~ /^}[ \t]*$/ && raw ~ /\/\/[ \t]*namespace [A-Za-z_]/) { named--; next }
    if (named > 0 && inner == 0) next
    if (line ~ /^using namespace /) { u = line; gsub(/[ \t]+/, " ", u); usings[nfiles] = usings[nfiles] u; next }
    if (line ~ /^using [^=]*::[^=]*;/) { u = line; gsub(/[ \t]+/, "", u); usingdecl[nfiles, u] = 1 }
    if (line !~ /^[A-Za-z_#]/) next
    d = declared(line)
    if (d == "") next
    if (line ~ /^using [^=]*::/) { u = line; gsub(/[ \t]+/, "", u); declu[nfiles, d] = u }
    if (!((nfiles, d) in decl)) { decl[nfiles, d] = 1; names[nfiles] = names[nfiles] " " d }
}
# whether a name file i declares is one file j looks up (why, else "")
function clash(i, j,    n, k, d, list) {
    n = split(names[i], list, " ")
    for (k = 1; k <= n; k++) {
        d = list[k]
        if (!((j, d) in tok)) continue
        # the same using declaration in both names the same thing
        if (((i, d) in declu) && ((j, declu[i, d]) in usingdecl)) continue
        return d
    }
    return ""
}
# whether a header the earlier source j reaches and the later source i does not declares
# a name i looks up: there it could be taken instead of the one i means (why, else "")
function headerclash(j, i,    n, k, h, list, m, q, names_) {
    n = split(reaches[j], list, " ")
    for (k = 1; k <= n; k++) {
        h = list[k]
        if (index(reaches[i], " " h " ")) continue
        m = split(hnames[h], names_, " ")
        for (q = 1; q <= m; q++) if ((i, names_[q]) in tok) return names_[q] " of " h
    }
    return ""
}
# whether every using directive of the set a is in the set b
function within(a, b,    n, k, list) {
    n = split(a, list, ";")
    for (k = 1; k <= n; k++) if (list[k] != "" && index(b, list[k] ";") == 0) return 0
    return 1
}
END {
    if (BATCH < 1) BATCH = 16
    # the sources with fewer using directives first: a compile takes a source only when its
    # directives hold every directive of the sources before it in that compile
    # and, among those, the sources that reach fewer project headers (a source after them
    # that reaches theirs too sees no header it does not include itself)
    for (i = 1; i <= nfiles; i++) {
        nu[i] = gsub(/;/, ";", usings[i]) * 100000 + gsub(/ /, " ", reaches[i])
        order[i] = i
    }
    for (i = 2; i <= nfiles; i++) {
        v = order[i]
        for (j = i - 1; j >= 1 && nu[order[j]] > nu[v]; j--) order[j + 1] = order[j]
        order[j + 1] = v
    }
    ngroups = 0
    for (o = 1; o <= nfiles; o++) {
        i = order[o]
        placed = 0
        lastwhy = ""
        for (g = 1; g <= ngroups && !placed; g++) {
            if (size[g] >= BATCH || !within(gusings[g], usings[i])) continue
            why = ""
            for (m = 1; m <= size[g] && why == ""; m++) {
                j = member[g, m]
                d = clash(i, j)
                if (d == "") d = clash(j, i)
                if (d == "") d = headerclash(j, i)
                if (d != "") why = d " (" file[j] ")"
            }
            if (why != "") { lastwhy = why; continue }
            member[g, ++size[g]] = i
            gusings[g] = gusings[g] usings[i]
            placed = g
        }
        if (!placed) {
            g = ++ngroups
            size[g] = 1; member[g, 1] = i; gusings[g] = usings[i]
            firstwhy[g] = lastwhy
        }
    }
    for (g = 1; g <= ngroups; g++) {
        for (m = 1; m <= size[g]; m++) {
            i = member[g, m]
            if (size[g] == 1) printf "%s\t\t%s\n", file[i], firstwhy[g] == "" ? "no other source" : firstwhy[g]
            else printf "%s\tg%d\n", file[i], g
        }
    }
}
