-- The run rows' stamp index: the key (tm, line, date1, secto) serves every
-- read by stamp, and a second index only slowed the writes of a split.
drop index idx_week52_tmp_1_tm;
