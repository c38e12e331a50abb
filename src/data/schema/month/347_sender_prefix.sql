-- The invoice query's live search: the sender's first letters, without case
-- (UPPER(FromAddress1) LIKE 'AB%'). PostgreSQL serves such a LIKE from an ordinary index
-- only under the C collation; a pattern index serves it under any. (SQLite bounds the
-- same index by a range beside the LIKE.)
@PG@ CREATE INDEX ix_Query_Invoice_SenderPrefix ON Invoice ((UPPER(FromAddress1)) text_pattern_ops);
